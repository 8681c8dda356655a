## The standard library: conditionals, binding, assignment macros and loops
@env LISPINIT=$SRC/init.lsp
> (setq x 'outer)
outer
## mention every symbol once, so that interning them does not count below
> '(a yes no skipped y z v inner acc e end kept w)
(a yes no skipped y z v inner acc e end kept w)
> (list 1 'a "s" (list))
(1 a "s"  nil )
@same
> (list)
 nil 
@same
> (mapcar 'not '(nil t 0 (nil)))
(t  nil   nil   nil )
@same
## if: the else part may be missing (nil) or several forms (the last one)
> (list (if t 'yes 'no) (if nil 'yes 'no) (if nil 'yes) (if nil 1 2 3) (if 0 nil 1))
(yes no  nil  3  nil )
@same
> (if nil (car 5) 'skipped)
skipped
@same
## when and unless give nil, not the test, when there is no body
> (list (when t 1 2) (when nil 1) (when 7) (unless nil 1 2) (unless t 1) (unless nil))
(2  nil   nil  2  nil   nil )
@same
## let evaluates every form before binding; let* binds one after another
> (let ((x 1) (y x)) (list x y))
(1 outer)
@same
> (let* ((x 1) (y x)) (list x y))
(1 1)
@same
> (let (x (y) (z 'v)) (list x y z))
( nil   nil  v)
@same
> (let* (x (y) (z 'v)) (list x y z))
( nil   nil  v)
@same
> (list (let () 1 2) (let* () 3) (let ((y 1))))
(2 3  nil )
@same
## the bindings are undone afterwards, also when the body sets them
> (let ((x 5)) (setq x 6) x)
6
@same
> x
outer
@same
## a function called from the body sees the binding (dynamic scope)
> (defun show-x () x)
show-x
> (list (let ((x 'inner)) (show-x)) (show-x))
(inner outer)
@same
## defvar sets an unbound variable only
> (defvar dv (list 1 2))
dv
> (defvar dv (car 5))
dv
@same
> dv
(1 2)
@same
> (list (defvar dv2) (boundp 'dv2))
(dv2  nil )
## push and pop work on a variable; pop of an empty list is nil
> (setq stack nil)
 nil 
> (progn (push 'a stack) (push 'b stack) stack)
(b a)
> (list (pop stack) (pop stack) (pop stack) stack)
(b a  nil   nil )
> stack
 nil 
@same
## dolist: the variable is bound to each element, then nil for the result
> (let ((acc nil)) (dolist (e '(1 2 3)) (push e acc)) acc)
(3 2 1)
@same
> (dolist (e '(a b) (list 'end e)) e)
(end  nil )
@same
> (dolist (e nil) (car 5))
 nil 
@same
> (progn (setq e 'kept) (dolist (e '(1 2))) e)
kept
@same
## nested dolists each keep their own position
> (let ((acc nil)) (dolist (a '(1 2)) (dolist (b '(x y)) (push (cons a b) acc))) acc)
((2 . y) (2 . x) (1 . y) (1 . x))
@same
## while is do-while: the test comes first, the value is the body's last
> (setq w '(1 2 3))
(1 2 3)
> (while w (setq w (cdr w)))
 nil 
> (while nil (car 5))
 nil 
@same
## funcall and function (#'): symbols, lambda expressions, built-ins
> (list (funcall 'cons 1 2) (funcall #'car '(a)) (funcall '(lambda (a b) b) 1 2) (funcall 'list))
((1 . 2) a 2  nil )
@same
> (list #'(lambda (v) v) (eq #'car car) (function nil))
((lambda (v) v) t  nil )
@same
> (apply #'cons '(1 2))
(1 . 2)
@same
> #'undefined-function
Quorvex: *****  eval: unbound variable at line 37: undefined-function
back to top level...
## errors inside a library form are reported as usual
> (if (car 5) 1 2)
Quorvex: *****  not PAIR for CAR at line 2: 5
back to top level...
> (dolist (e 5) e)
Quorvex: *****  not PAIR for CAR at line 2: 5
back to top level...
