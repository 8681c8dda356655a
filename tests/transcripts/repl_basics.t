## The read-eval-print loop: results, reports and the prompt's count
@startup
; cannot read init.lsp, continuing...
@end
> (car '(1 2))
1
@same
> (cons 1 2)
(1 . 2)
@same
> (car 5)
Quorvex: *****  not PAIR for CAR at line 3: 5
back to top level...
@same
> )
Quorvex: ***** unexpected ) at line 2
back to top level...
> '(a nil "s" 1.5 2.0)
(a  nil  "s" 1.5 2)
