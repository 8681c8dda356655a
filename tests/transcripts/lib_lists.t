## The standard library: list access, search and mapping
@env LISPINIT=$SRC/init.lsp
> (setq tree '(((a . b) c) (d e) f g))
(((a . b) c) (d e) f g)
## mention every symbol once, so that interning them does not count below
> '(al l k z q p x y e g n caller-f caller-acc caller-tail caller-more caller-x acc tail more)
(al l k z q p x y e g n caller-f caller-acc caller-tail caller-more caller-x acc tail more)
## every two- and three-letter c[ad]r against its car/cdr spelling
> (equal (list (caar tree) (cdar tree) (cddr tree) (caaar tree) (caadr tree)
|              (cadar tree) (cdaar tree) (cdadr tree) (cddar tree) (cdddr tree))
|        (list (car (car tree)) (cdr (car tree)) (cdr (cdr tree))
|              (car (car (car tree))) (car (car (cdr tree))) (car (cdr (car tree)))
|              (cdr (car (car tree))) (cdr (car (cdr tree))) (cdr (cdr (car tree)))
|              (cdr (cdr (cdr tree)))))
t
@same
> (list (caar tree) (cdar tree) (caaar tree) (cdaar tree) (cadar tree) (cddar tree) (caadr tree) (cdadr tree) (cdddr tree))
((a . b) (c) a b c  nil  d (e) (g))
@same
> (list (caar nil) (cdddr nil) (cddr '(1)))
( nil   nil   nil )
@same
> (cddr 5)
Quorvex: *****  not PAIR for CDR at line 11: 5
back to top level...
## last and nthcdr return tails of the list given, not copies
> (list (last '(1 2 3)) (last nil) (last '(1)) (last '(1 2 . 3)))
((3)  nil  (1) (2 . 3))
@same
> (eq (last tree) (cdddr tree))
t
@same
> (list (nthcdr 0 '(1 2)) (nthcdr 1 '(1 2)) (nthcdr 2 '(1 2)) (nthcdr 9 '(1 2)) (nthcdr -1 '(1 2)))
((1 2) (2)  nil   nil  (1 2))
@same
> (eq (nthcdr 2 tree) (cddr tree))
t
@same
## assoc compares keys with equal, assq with eq
> (setq al '((a . 1) ("s" . 2) (3 . three) ((k) . 4)))
((a . 1) ("s" . 2) (3 . three) ((k) . 4))
> (list (assoc 'a al) (assoc "s" al) (assoc 3 al) (assoc '(k) al) (assoc 'z al) (assoc 'a nil))
((a . 1) ("s" . 2) (3 . three) ((k) . 4)  nil   nil )
@same
> (list (assq 'a al) (assq "s" al) (assq 3 al) (assq 'z al))
((a . 1)  nil   nil   nil )
@same
> (eq (assoc 3 al) (caddr al))
t
@same
## remove gives a new list without the elements equal to the first argument
> (setq l '(a 1 "x" a (b) 1))
(a 1 "x" a (b) 1)
> (list (remove 'a l) (remove 1 l) (remove "x" l) (remove '(b) l) (remove 'q nil))
((1 "x" (b) 1) (a "x" a (b)) (a 1 a (b) 1) (a 1 "x" a 1)  nil )
@same
> l
(a 1 "x" a (b) 1)
@same
## mapcar and mapc with one list and with several (stopping at the shortest)
> (list (mapcar 'car '((1) (2) (3))) (mapcar 'car nil) (mapcar 'cons '(1 2 3) '(a b)) (mapcar 'list '(1 2) '(a b) '(x y)))
((1 2 3)  nil  ((1 . a) (2 . b)) ((1 a x) (2 b y)))
@same
> (mapcar '(lambda (p) (cons p p)) '(1 2))
((1 . 1) (2 . 2))
@same
> (mapcar #'list '(1 2) nil)
 nil 
@same
> (list (mapc 'car tree) (mapc 'cons '(1 2) '(3)))
Quorvex: *****  not PAIR for CAR at line 16: f
back to top level...
> (list (mapc 'car '((1) (2))) (mapc 'cons '(1 2) '(3)))
(((1) (2)) (1 2))
@same
> (mapc 'print '(1 "two" (3)))
1
"two"
(3)
(1 "two" (3))
@same
## the function sees the caller's variables, whatever their names
> (progn (setq f 'caller-f) (setq acc 'caller-acc) (setq tail 'caller-tail) (setq more 'caller-more) (setq x 'caller-x) (setq n 10))
10
> (mapcar '(lambda (e) (list e l f x acc)) '(1))
((1 (a 1 "x" a (b) 1) caller-f caller-x caller-acc))
@same
> (progn (mapc '(lambda (e) (setq x (list e tail more))) '(2)) x)
(2 caller-tail caller-more)
> (progn (mapcar '(lambda (e) (mapcar '(lambda (g) (list e g n)) '(a b))) '(1 2)))
(((1 a 10) (1 b 10)) ((2 a 10) (2 b 10)))
@same
## mapping a list that is not a list
> (mapcar 'car 5)
Quorvex: *****  not PAIR for CAR at line 8: 5
back to top level...
