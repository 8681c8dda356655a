## A float status is taken as an integer: (exit 4.7) ends with status 4
@status 4
> (progn (princ "bye") (exit 4.7))
bye
