## Running out of cells: the report, then the prompt with nothing kept
@env LISPINIT=$SRC/init.lsp
@env LISPCELLS=20000
> '(grow l n r3 a b c d e f g h q)
(grow l n r3 a b c d e f g h q)
## a list that grows until the pool is used up is given back by the unwind
> (defun grow (l) (grow (cons 1 l)))
grow
> (grow nil)
Quorvex: ***** no more free memory at line 3
back to top level...
> (length (list 1 2 3))
3
> (grow nil)
Quorvex: ***** no more free memory at line 3
back to top level...
@same
## a call with more parameters than the frame holds, at every point of running out
> (defun r3 (a b c d e f g h) (r3 a b c d e f g h))
r3
> (r3 1 2 3 4 5 6 7 8)
Quorvex: ***** no more free memory at line 3
back to top level...
> (r3 1 2 3 4 5 6 7 8)
Quorvex: ***** no more free memory at line 2
back to top level...
@same
> (defun q (a &optional b) (q a b))
q
> (q 1)
Quorvex: ***** no more free memory at line 3
back to top level...
> (q 1)
Quorvex: ***** no more free memory at line 2
back to top level...
@same
