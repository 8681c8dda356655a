## An unwind (an error, a throw, a break) puts back the bindings of every call it abandons
@env LISPINIT=$SRC/init.lsp
## mention every symbol once, so that interning them does not count below
> '(j x f r l n global g h out done v inner k k2 a)
(j x f r l n global g h out done v inner k k2 a)
## a global that shares a parameter's name keeps its value
> (setq x 'global)
global
> (defun f (x) (car 5))
f
> (f 1)
Quorvex: *****  not PAIR for CAR at line 4: 5
back to top level...
@same
> x
global
@same
## nested calls are restored innermost first, each to its own saved value
> (defun g (x) (h (list x x)))
g
> (defun h (x) (throw 'out x))
h
> (catch 'out (g 'inner))
(inner inner)
@same
> x
global
@same
## a loop whose variable an inner loop shares ends after its own rounds
> (setq out 0)
0
> (dotimes (j 3) (catch 'error-tag (dotimes (j 3) (setq out (+ out 1)) (car 5))))
Quorvex: *****  not PAIR for CAR at line 8: 5
Quorvex: *****  not PAIR for CAR at line 8: 5
Quorvex: *****  not PAIR for CAR at line 8: 5
 nil 
@same
> out
3
> (setq out 0)
0
> (dotimes (j 3) (catch 'done (mapcar '(lambda (v) (setq out (+ out 1)) (throw 'done v)) '(1 2 3))))
 nil 
@same
> out
3
## an error deep in a recursion gives back every list it built
> (defun r (l n) (cond ((= n 0) (car 5)) (t (r (cons n l) (- n 1)))))
r
> (r nil 2000)
Quorvex: *****  not PAIR for CAR at line 14: 5
back to top level...
@same
> l
Quorvex: *****  eval: unbound variable at line 2: l
back to top level...
@same
## &optional and &rest bindings are restored too
> (defun k (&optional (x (car 5))) x)
k
> (k)
Quorvex: *****  not PAIR for CAR at line 3: 5
back to top level...
@same
> x
global
@same
> (defun k2 (a &rest x) (car x))
k2
> (catch 'error-tag (k2 1 2 3))
2
@same
> x
global
@same
