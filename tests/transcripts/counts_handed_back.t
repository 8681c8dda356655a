## Structures handed back by functions and counted again by the next caller:
## every count ccr shows and every cell given back is as when each frame
## counts the structure afresh
@env LISPINIT=$SRC/init.lsp
> '(mk wrap peel keep g h tr nd e s u)
(mk wrap peel keep g h tr nd e s u)
> (defun mk (n) (cond ((< n 1) nil) (t (cons (list n) (mk (- n 1))))))
mk
> (defun wrap (x) (list x (list x)))
wrap
> (defun peel (x) (car (cdr x)))
peel
> (setq g (list 1 2))
(1 2)
## the cells inside a fresh result count only what holds them for good
> (list (ccr g) (ccr (car (wrap g))) (ccr (peel (wrap g))) (ccr g))
(2 2 1 2)
> (ccr (car (mk 3)))
1
@same
> (ccr (cdr (mk 3)))
1
@same
> (ccr (car (cdr (mk 3))))
1
@same
> (progn (mk 40) 1)
1
@same
> (setq h (mk 4))
((4) (3) (2) (1))
> (list (ccr h) (ccr (cdr h)) (ccr (car h)))
(2 2 2)
## a function that keeps what it was given, and lets it go again
> (defun keep (x) (setq tr x) (list x))
keep
> (list (ccr (keep (wrap g))) (ccr tr) (ccr (car tr)) (ccr g))
(1 2 4 4)
> (progn (setq tr nil) 0)
0
> (ccr g)
2
## a tree passed down and returned up a recursion
> (defun nd (e) (cond ((atom e) e) (t (list '+ (nd (car e)) (nd (cdr e))))))
nd
> (setq e (nd '((1 . 2) 3 . 4)))
(+ (+ 1 2) (+ 3 4))
> (list (ccr e) (ccr (car (cdr e))) (ccr (car (cdr (car (cdr e))))))
(2 2 2)
> (progn (nd '((1 . 2) (3 . 4) 5 . 6)) 1)
1
@same
## changed in place just after it was handed back
> (rplaca (wrap g) 'u)
(u ((1 2)))
> (ccr g)
2
@same
> (nconc (wrap g) (wrap g))
((1 2) ((1 2)) (1 2) ((1 2)))
> (ccr g)
2
@same
> (setq s (nconc (wrap g) (list 5)))
((1 2) ((1 2)) 5)
> (list (ccr s) (ccr g) (ccr (cdr s)))
(2 4 2)
> (progn (setq s nil) 0)
0
> (ccr g)
2
> (move (car (wrap (list 8))) (list 9))
(9)
> (ccr g)
2
@same
