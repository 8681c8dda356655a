## move: what it refuses, and code that changes itself while it runs
@env LISPINIT=$SRC/init.lsp
## mention every symbol once, so that interning them does not count below
> '(f g7 junk moved second third pwned a b c s x y new old after first)
(f g7 junk moved second third pwned a b c s x y new old after first)
## a pointer destination is refused before any cell is taken
> (move error-tag 5)
Quorvex: ***** unknown Cell type passed to c_copycell at line 2
back to top level...
@same
> (move error-tag 5)
Quorvex: ***** unknown Cell type passed to c_copycell at line 2
back to top level...
@same
## a move that would make a cycle is refused, also through a symbol or its value
> (move 'a '(a . b))
Quorvex: *****  circular structure in c_replace at line 2: (a a . b)
back to top level...
@same
> (move 'a '(1 . a))
Quorvex: *****  circular structure in c_replace at line 2: (a 1 . a)
back to top level...
@same
> (setq s (list 1))
(1)
> (move (symbol-value 's) (list 's))
Quorvex: *****  circular structure in c_replace at line 3: ((1) s)
back to top level...
@same
> (setq x (list 1 2))
(1 2)
> (move x (list 3 x))
Quorvex: *****  circular structure in c_replace at line 3: ((1 2) 3 (1 2))
back to top level...
@same
> x
(1 2)
## a function that replaces itself while it runs finishes and gives back its old body
> (defun g7 () (move (symbol-value 'g7) '(lambda () 9)) 8)
g7
> (g7)
8
> (g7)
9
> (g7)
9
@same
## a body cut short under the running form goes on with what the body holds then
> (defun f () (progn (move (cddr (symbol-value 'f)) '((quote moved))) (setq junk (list '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned) '(print 'pwned)))) (print 'second) 'third)
f
> (length (f))
40
> (symbol-value 'f)
(lambda  nil  'moved)
> (f)
moved
## arguments and clauses changed while they run
> (defun y () (list (move (cddr (caddr (symbol-value 'y))) '('new)) 'old))
y
> (y)
(('new) new)
> (y)
(('new) new)
> (setq c (list (list '(progn (move (cdr c) '((t 'after))) nil) ''first) (list t ''second)))
(((progn (move (cdr c) '((t 'after)))  nil ) 'first) (t 'second))
> (eval (cons 'cond c))
after
> c
(((progn (move (cdr c) '((t 'after)))  nil ) 'first) (t 'after))
## an argument list cut short while it runs: the call gets the arguments evaluated so far
> (defun three (a b c) (list a b c))
three
> (setq cut1 '(three 1 (progn (rplacd (cddr cut1) nil) 2) 3))
(three 1 (progn (rplacd (cddr cut1)  nil ) 2) 3)
> (eval cut1)
Quorvex: *****  setlis: missing args in function at line 19: (c)
back to top level...
> (setq cut2 '(list 1 (progn (rplacd (cddr cut2) nil) 2) 3))
(list 1 (progn (rplacd (cddr cut2)  nil ) 2) 3)
> (eval cut2)
(1 2)
## and, or: the rest of their forms cut away or moved while one of them runs
> (setq cut3 '(and t (progn (rplacd (cddr cut3) nil) t) (print 'not-run)))
(and t (progn (rplacd (cddr cut3)  nil ) t) (print 'not-run))
> (eval cut3)
t
> cut3
(and t (progn (rplacd (cddr cut3)  nil ) t))
> (setq cut4 '(or nil (progn (rplacd (cddr cut4) nil) nil) 'not-reached))
(or  nil  (progn (rplacd (cddr cut4)  nil )  nil ) 'not-reached)
> (eval cut4)
 nil 
> (setq cut5 '(and t (progn (move (cddr cut5) '((quote moved))) t) (print 'not-run)))
(and t (progn (move (cddr cut5) '('moved)) t) (print 'not-run))
> (eval cut5)
t
