## Lambda lists: required, &optional with defaults, &rest; shallow dynamic binding
@startup
; cannot read init.lsp, continuing...
@end
## Symbols used as arguments below, so that the failed calls make no new cells
> (setq args '(x y z c first second))
(x y z c first second)
> (defun f (a b) (cons a b))
f
> (f 1 2)
(1 . 2)
@same
> (f 'x)
Quorvex: *****  setlis: missing args in function at line 4: (b)
back to top level...
@same
> (f 'x 'y 'z)
Quorvex: *****  setlis: too many args in function at line 2: (z)
back to top level...
@same
> (f)
Quorvex: *****  setlis: missing args in function at line 2: (a b)
back to top level...
@same
## Optional parameters: defaults see the parameters bound before them
> (defun g (p &optional q (r 5) (s p)) (cons p (cons q (cons r (cons s nil)))))
g
> (g 7)
(7  nil  5 7)
@same
> (g 7 8)
(7 8 5 7)
@same
> (g 7 8 9 10)
(7 8 9 10)
@same
> (g 'x 'x 'x 'x 'x)
Quorvex: *****  setlis: too many args in function at line 6: (x)
back to top level...
@same
> (defun k ((x 5)) x)
k
> (k)
Quorvex: *****  setlis: missing args in function at line 3: ((x 5))
back to top level...
@same
> (k 6)
6
@same
> (defun only-opt (&optional) 1)
only-opt
> (only-opt)
Quorvex: *****  not PAIR for CAR at line 4:  nil 
back to top level...
@same
## &rest takes the remaining arguments as one list
> (defun h (a &rest r) r)
h
> (h 1 2 3)
(2 3)
@same
> (h 1)
 nil 
@same
> (h)
Quorvex: *****  setlis: missing args in function at line 5: (a &rest r)
back to top level...
@same
> (defun hr (&rest) 1)
hr
> (hr)
Quorvex: *****  not PAIR for CAR at line 3:  nil 
back to top level...
@same
> (df quoted (&rest forms) forms)
quoted
> (quoted (car x) y 3)
((car x) y 3)
> (quoted (car x) y 3)
((car x) y 3)
@same
> ((lambda (a &optional b &rest c) (cons a (cons b c))) 1 2 3 4)
(1 2 3 4)
## Dynamic scope: a called function sees the caller's bindings
> (setq y 1)
1
> (defun show () y)
show
> (defun w (y) (show))
w
> (w 2)
2
@same
> y
1
@same
## A parameter named twice ends with its value from before the call
> (defun twice (y y) y)
twice
> (twice 'first 'second)
second
@same
> y
1
@same
## After an error inside the body the parameter gets its value from before the call back
> (defun fails (y) (car y))
fails
> (fails 5)
Quorvex: *****  not PAIR for CAR at line 15: 5
back to top level...
@same
> y
1
## Bad lambda lists
> (defun bad-param (5) 1)
bad-param
> (bad-param 1)
Quorvex: *****  cannot take value of at line 4: 5
back to top level...
@same
> (defun bad-string ("s") 1)
bad-string
> (bad-string 1)
Quorvex: *****  cannot take value of at line 3: "s"
back to top level...
@same
> (defun const-param (t) 1)
const-param
> (const-param 1)
tQuorvex: *****   can't set to a nonidentifier or constant at line 3: t
back to top level...
@same
> ((lambda x x) 1)
Quorvex: *****  not PAIR for CAR at line 2: x
back to top level...
@same
> ((lambda (a . b) a) 1 2)
Quorvex: *****  not PAIR for CAR at line 2: b
back to top level...
@same
> ((lambda (a &rest) a) 'x 'y)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> ((lambda (a &optional) a) 'x)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
## A function that redefines itself finishes its body with the old forms
> (defun self (x) (defun self (x) (cons 'new x)) (cons 'old x))
self
> (self 1)
(old . 1)
> (self 1)
(new . 1)
@same

