## eval and apply: self-evaluating objects, calls, the three kinds of function
@startup
; cannot read init.lsp, continuing...
@end
## Atoms evaluate to themselves; symbols to their values
> "abc"
"abc"
@same
> 12
12
@same
> 1.5
1.5
@same
> (eq (eval car) car)
t
@same
> (eq (eval *standard-output*) *standard-output*)
t
@same
> (quote (a b))
(a b)
> (eval '(car '(a b)))
a
@same
> (apply car '((a b)))
a
@same
> 'undefined-thing
undefined-thing
> undefined-thing
Quorvex: *****  eval: unbound variable at line 10: undefined-thing
back to top level...
@same
## Lambda, lambdaq and macro
> ((lambda (x) (cons x x)) 1)
(1 . 1)
> ((lambda (x) (cons x x)) 1)
(1 . 1)
@same
> (lambda (x) x)
Quorvex: *****  eval: unbound variable at line 4: lambda
back to top level...
@same
> (defun f (x) (car x))
f
> (f '(1 2))
1
@same
> (apply 'f '((1 2)))
1
@same
> (apply nil '(1))
 nil 
@same
> (df q (a) a)
q
> (q (car x))
(car x)
@same
> (defmacro m (a) (cons 'quote (cons a nil)))
m
> (m zz)
zz
> (m zz)
zz
@same
> ((lambdaq (a) a) (not evaluated))
(not evaluated)
> ((macro (a) (cons 'car (cons a nil))) '(9 8))
9
## A function position whose value is itself is refused, not looped on
> (1 2)
Quorvex: *****  eval: not a function at line 13: 1
back to top level...
@same
> (nil)
Quorvex: *****  eval: not a function at line 2:  nil 
back to top level...
@same
> ("s" 1)
Quorvex: *****  eval: not a function at line 2: "s"
back to top level...
@same
> (t 1)
Quorvex: *****  eval: not a function at line 2: t
back to top level...
@same
> (1.5)
Quorvex: *****  eval: not a function at line 2: 1.5
back to top level...
@same
> (*standard-output*)
Quorvex: *****  eval: not a function at line 2: <file:2>
back to top level...
@same
> (apply 5 '(1))
Quorvex: *****  eval: not a function at line 2: 5
back to top level...
@same
> (apply "s" nil)
Quorvex: *****  eval: not a function at line 2: "s"
back to top level...
@same
> (setq nine 9)
9
> (nine 1)
Quorvex: *****  eval: not a function at line 3: 9
back to top level...
@same
> (apply 'nine nil)
Quorvex: *****  eval: not a function at line 2: 9
back to top level...
@same
> ('nosuchfn 1)
Quorvex: *****  eval: unbound variable at line 2: nosuchfn
back to top level...
> (nosuchfn 1)
Quorvex: *****  eval: unbound variable at line 2: nosuchfn
back to top level...
@same
## Unbounded recursion ends with a report and the prompt comes back
> (defun loop-forever (x) (loop-forever x))
loop-forever
> (setq x 'outer)
outer
> (loop-forever 1)
Quorvex: *****  stack exhausted: nesting too deep at line 4:  nil 
back to top level...
@same
> x
outer
> (car '(still alive))
still
## A malformed call form
> (car . 5)
Quorvex: *****  not PAIR for CAR at line 4: 5
back to top level...
@same
> (cons 1 . 2)
Quorvex: *****  not PAIR for CAR at line 2: 2
back to top level...
@same

