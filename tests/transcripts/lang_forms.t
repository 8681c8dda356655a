## Special forms: quote, progn, cond, setq, the definers and the two loops
@startup
; cannot read init.lsp, continuing...
@end
> (setq names '(a b c x y i l done three yes stop ran))
(a b c x y i l done three yes stop ran)
> (progn)
 nil 
@same
> (progn 1 2 3)
3
@same
> (cond)
 nil 
@same
> (cond (nil 1) (t 2))
2
@same
> (cond ((car '(5))))
5
@same
> (cond (nil 1))
 nil 
@same
> (cond (t 1 2 'three))
three
@same
> (cond 5)
Quorvex: *****  not PAIR for CAR at line 9: 5
back to top level...
@same
> (cond (5) . 6)
5
@same
> (quote)
Quorvex: *****  not PAIR for CAR at line 3:  nil 
back to top level...
@same
> (quote a b)
a
@same
## setq sets one symbol and returns the value
> (setq x 5)
5
> x
5
@same
> (setq x 1 y 2)
1
> y
Quorvex: *****  eval: unbound variable at line 6: y
back to top level...
@same
> (setq x)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (setq t 1)
tQuorvex: *****   can't set to a nonidentifier or constant at line 2: t
back to top level...
@same
> (setq nil 1)
 nil Quorvex: *****   can't set to a nonidentifier or constant at line 2:  nil 
back to top level...
@same
> (setq 5 1)
5Quorvex: *****   can't set to a nonidentifier or constant at line 2: 5
back to top level...
@same
> (setq "s" 1)
sQuorvex: *****   can't set to a nonidentifier or constant at line 2: "s"
back to top level...
@same
> t
t
@same
## The definers share the defining form's tail
> (defun f (x) x)
f
> f
(lambda (x) x)
@same
> (defmacro m (x) x)
m
> m
(macro (x) x)
@same
> (df q (x) x)
q
> q
(lambdaq (x) x)
@same
> (defun t (x) x)
tQuorvex: *****   can't set to a nonidentifier or constant at line 9: t
back to top level...
@same
> (defun)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
## do-while runs its forms while the test is not nil
> (do-while nil (car 5))
 nil 
@same
> (setq l '(a b c))
(a b c)
> (do-while l (setq x (car l)) (setq l (cdr l)))
 nil 
> x
c
> l
 nil 
> (do-while)
Quorvex: ***** null while at line 7
back to top level...
@same
> (setq l '(a b c))
(a b c)
> (setq i nil)
 nil 
> (do-while l (setq i (cons (car l) i)) (setq l (cdr l)) i)
(c b a)
## do-until evaluates its result forms once the test holds
> (setq l '(a b c))
(a b c)
> (setq i nil)
 nil 
> (do-until ((null l) 'done i) (setq i (cons (car l) i)) (setq l (cdr l)))
(c b a)
> (do-until (t))
 nil 
@same
> (do-until ((car '(yes))))
 nil 
@same
> (do-until ('stop 'a 'b) (car 5))
b
@same
> (do-until)
Quorvex: ***** null until at line 11
back to top level...
@same
> (do-until (nil) (car 5))
Quorvex: *****  not PAIR for CAR at line 2: 5
back to top level...
@same
## A loop of many iterations keeps its count steady
> (setq l '(a b c d e f g h i j k l m n o p q r s t u v w x y z))
(a b c d e f g h i j k l m n o p q r s t u v w x y z)
> (car (setq l (append l l)))
a
> (car (setq l (append l l)))
a
> (car (setq l (append l l)))
a
> (car (setq l (append l l)))
a
> (car (setq l (append l l)))
a
> (car (setq i l))
a
> (car (setq i (cdr i)))
b
> (do-while i (setq i (cdr i)) 'ran)
ran
> (car (setq i l))
a
> (do-until ((null i) i) (setq i (cdr i)))
 nil 
@same

