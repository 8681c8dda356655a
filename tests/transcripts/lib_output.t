## The standard library: print and terpri, to the current output and to a stream
@env LISPINIT=$SRC/init.lsp
> '(s in got x y z)
(s in got x y z)
> (print "a b")
"a b"
"a b"
@same
> (progn (print '(x 'y)) (terpri) (print 'z))
(x 'y)
<<blank>>
z
z
@same
> (terpri)
<<blank>>
 nil 
@same
## with a stream argument, and after wrs has moved the current output
> (progn (setq s (open "out.txt" :direction :output)) t)
t
> (progn (print "to file" s) (terpri s) (princ 'last s) (close s))
t
> (progn (setq s (wrs (open "out2.txt" :direction :output))) (print 'redirected) (terpri) (close (wrs s)))
t
> (progn (setq in (open "out.txt")) (setq got (list (read in) (read in))) (close in) got)
("to file" last)
> (progn (setq in (open "out2.txt")) (setq got (list (read in) (read-char in) (read-char in) (read in))) (close in) got)
(redirected 10 10 _*eof*)
