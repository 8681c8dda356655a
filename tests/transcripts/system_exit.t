## (exit 3) ends the interpreter with status 3, after flushing what was written
@status 3
> (princ "written before exit")
written before exit"written before exit"
> (progn (princ "bye") (exit 3) (princ "never"))
bye
