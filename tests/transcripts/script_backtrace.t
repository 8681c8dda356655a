## A script ended by an error shows the calls it abandoned when asked to
@env QUORVEX_BACKTRACE=1
@env LISPINIT=$SRC/init.lsp
@file s.lsp
(defun f (x) (car x))
(defun g (y) (f y))
(g 5)
@end
@args s.lsp
@status 1
@raw
@expect
Quorvex: *****  not PAIR for CAR at line 3: 5
(f 5)  ; s.lsp, line 3
(g 5)  ; s.lsp, line 3
