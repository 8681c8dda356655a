## The mathematical functions: double precision inside, a float out
> '(a b)
(a b)
> (defun list (&rest l) l)
list
> (list (sin 0) (cos 0) (exp 0) (log10 100) (log 1) (asin 1) (acos 1) (acos 0))
(0 1 1 2 0 1.5708 0 1.5708)
> (list (floatp (exp 0)) (floatp (sin 0)) (floatp (log 1)))
(t t t)
## A float keeps its fraction; a fixnum is converted exactly
> (list (sin 1.5) (sin 1) (cos 3.14159) (exp 1) (exp 0.5) (log 2.718282) (log10 1000) (log10 0.01))
(0.997495 0.841471 -1 2.71828 1.64872 1 3 -2)
> (list (asin 0.5) (acos -1) (asin -1) (exp -1))
(0.523599 3.14159 -1.5708 0.367879)
## Outside their domain they give IEEE results, never a trap or a report
> (list (log 0) (log -1) (log10 0) (log10 -5) (asin 2) (acos -1.5) (exp 100) (exp -1000))
(-inf nan -inf nan nan nan inf 0)
> (log 'a)
Quorvex: ***** non-integer passed to cir at line 8
back to top level...
@same
> (log nil)
Quorvex: ***** nil passed to fixp at line 2
back to top level...
@same
> (sin "s")
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
> (exp)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (acos)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
