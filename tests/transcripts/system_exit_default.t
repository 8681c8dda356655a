## (exit) ends the interpreter with status 0 at once
> (progn (princ "bye") (exit) (exit 5))
bye
