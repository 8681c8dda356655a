## Results in which one cell appears twice give back every cell
@env LISPINIT=$SRC/init.lsp
## mention every symbol once, so that interning them does not count below
> '(dup dupg g r x y z c a b k foo)
(dup dupg g r x y z c a b k foo)
## a function returning (cons x x)
> (defun dup (x) (cons x x))
dup
> (progn (dup (list 1 2 3)) 1)
1
> (progn (dup (list 1 2 3)) 1)
1
@same
> (length (car (dup (list 1 2 3 4 5 6 7 8 9 10))))
10
@same
> ((lambda (x) (cons x x)) (list 1 2 3))
((1 2 3) 1 2 3)
@same
> (progn ((lambda (x) (cons x x)) (list 1 2 3)) 1)
1
@same
## a gensym with a property list twice in an argument list
> (defun dupg () ((lambda (g) (cons g g)) (gensym)))
dupg
> (progn ((lambda (&rest r) 1) (dupg)) 1)
1
> (progn ((lambda (&rest r) 1) (dupg)) 1)
1
@same
## forms a count-invariance run found
> ((lambda (y) (cons y y)) (cons 1 'foo))
((1 . foo) 1 . foo)
@same
> (((lambda (&rest z) (push z z)) 1))
Quorvex: *****  eval: not a function at line 12: 1
back to top level...
@same
> (let* ((c (list "s"))) (assoc c (list (cons c c))))
(("s") "s")
@same
> ((lambda (a) (append (cons a nil) a)) (list 1))
((1) 1)
@same
> (progn (mapcar '(lambda (x) (cons x x)) (list (list 1) (list 2))) 1)
1
@same
> ((lambda (k) (list k k k)) (list 'a 'b))
((a b) (a b) (a b))
@same
