## Lists for scripts: sort, rplaca, rplacd, nconc and delete, which refuse a
## change that would make a cycle; position, reduce, some, every, the
## association-list helpers and setf
@env LISPINIT=$SRC/init.lsp
## mention every symbol once, so that interning them does not count below
> '(x y z l tail shared one two a b c d e k v colour red people by-age first p q none)
(x y z l tail shared one two a b c d e k v colour red people by-age first p q none)
## sort: a new list in the predicate's order; equal keys keep their order
> (setq l '(3 1 2 5 4))
(3 1 2 5 4)
> (sort l '<)
(1 2 3 4 5)
@same
> l
(3 1 2 5 4)
> (list (sort nil '<) (sort '(1) '<) (sort '(2 1) '>))
( nil  (1) (2 1))
@same
> (sort '("pear" "fig" "apple" "banana") 'string<)
("apple" "banana" "fig" "pear")
@same
> (setq people '((bo . 30) (al . 25) (cy . 30) (di . 25) (ed . 20)))
((bo . 30) (al . 25) (cy . 30) (di . 25) (ed . 20))
> (sort people '(lambda (p q) (< (cdr p) (cdr q))))
((ed . 20) (al . 25) (di . 25) (bo . 30) (cy . 30))
@same
> (defun by-age (p q) (< (cdr p) (cdr q)))
by-age
> (equal (sort (sort people 'by-age) 'by-age) (sort people 'by-age))
t
@same
> (length (sort '(9 8 7 6 5 4 3 2 1 0 19 18 17 16 15 14 13 12 11 10 5 5) '<))
22
@same
> (sort '(1 2 . 3) '<)
Quorvex: *****  sort: not a list at line 12: (1 2 . 3)
back to top level...
@same
> (sort '(1 a) '<)
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
## a predicate that changes the list it sorts: the elements stay alive
> (setq l (list (list 1) (list 2) (list 3)))
((1) (2) (3))
> (sort l '(lambda (p q) (rplaca l 'gone) (< (car p) (car q))))
((1) (2) (3))
> l
(gone (2) (3))
## rplaca and rplacd: the pair changed in place, the old field given back
> (setq x (list 1 2 3))
(1 2 3)
> (rplaca x 'one)
(one 2 3)
> (rplacd (cddr x) (list 4 5))
(3 4 5)
> x
(one 2 3 4 5)
> (rplacd x nil)
(one)
> x
(one)
> (rplaca 5 1)
Quorvex: *****  rplaca: not a pair at line 11: 5
back to top level...
@same
> (rplacd nil 1)
Quorvex: *****  rplacd: not a pair at line 2:  nil 
back to top level...
@same
## a change that would make a cycle is refused and changes nothing
> (setq x (list 1 2 3))
(1 2 3)
> (rplacd (cddr x) x)
Quorvex: *****  rplacd: circular structure at line 3: ((3) 1 2 3)
back to top level...
@same
> (rplaca (cdr x) x)
Quorvex: *****  rplaca: circular structure at line 2: ((2 3) 1 2 3)
back to top level...
@same
> (rplaca x x)
Quorvex: *****  rplaca: circular structure at line 2: ((1 2 3) 1 2 3)
back to top level...
@same
> (setq y (list 'y))
(y)
> (setq z (list y))
((y))
> (rplacd y z)
Quorvex: *****  rplacd: circular structure at line 4: ((y) (y))
back to top level...
@same
## through a symbol's value too, as move refuses it
> (rplaca y 'z)
Quorvex: *****  rplaca: circular structure at line 2: ((y) . z)
back to top level...
@same
> x
(1 2 3)
## nconc: the lists joined in place; a list joined onto itself is refused
> (setq x (list 1 2))
(1 2)
> (setq y (list 3 4))
(3 4)
> (nconc x y)
(1 2 3 4)
> x
(1 2 3 4)
> (list (nconc) (nconc nil) (nconc nil nil (list 5)) (nconc (list 1) 2))
( nil   nil  (5) (1 . 2))
@same
> (nconc x x)
Quorvex: *****  nconc: circular structure at line 8: (1 2 3 4)
back to top level...
@same
> (nconc x (list 7) y)
Quorvex: *****  nconc: circular structure at line 2: (3 4)
back to top level...
@same
> x
(1 2 3 4)
> (nconc 5 x)
Quorvex: *****  nconc: not a list at line 3: 5
back to top level...
@same
> (setq tail (list 't1 't2))
(t1 t2)
> (setq shared (cons 's tail))
(s t1 t2)
> (nconc tail shared)
Quorvex: *****  nconc: circular structure at line 4: (s t1 t2)
back to top level...
@same
> (nconc shared (list 'end))
(s t1 t2 end)
> tail
(t1 t2 end)
## delete: the pairs holding equal elements cut out; the first pair kept
> (setq l (list 1 2 1 3 1 '(a) 4 1))
(1 2 1 3 1 (a) 4 1)
> (delete 1 l)
(2 3 (a) 4)
> l
(1 2 3 (a) 4)
> (delete '(a) (cdr l))
(2 3 4)
> l
(1 2 3 4)
> (list (delete 5 nil) (delete 1 (list 1 1)) (delete 2 (list 1)))
( nil   nil  (1))
@same
> (delete 1 5)
Quorvex: *****  delete: not a list at line 10: 5
back to top level...
@same
## position, reduce, some, every
> (list (position 3 '(1 2 3)) (position 'x '(1 2)) (position '(a) '(b (a))))
(2  nil  1)
@same
> (list (reduce '+ '(1 2 3 4)) (reduce '+ '(1 2 3) 10) (reduce '+ nil) (reduce '+ nil 5) (reduce 'cons '(1 2 3)))
(10 16  nil  5 ((1 . 2) . 3))
@same
> (list (some 'numberp '(a b 3 c)) (some 'numberp '(a b)) (some 'cdr '((1) (2 3))) (some 'numberp nil))
(t  nil  (3)  nil )
@same
> (list (every 'numberp '(1 2 3)) (every 'numberp '(1 b)) (every 'numberp nil))
(t  nil  t)
@same
## association lists: new lists, the given one unchanged
> (setq l (acons 'a 1 (acons 'b 2 nil)))
((a . 1) (b . 2))
> (list (alist-get 'a l) (alist-get 'c l) (alist-get 'c l 'none))
(1  nil  none)
@same
> (list (alist-put 'b 20 l) (alist-put 'c 3 l) (alist-remove 'a l) (alist-remove 'z l))
(((b . 20) (a . 1)) ((c . 3) (a . 1) (b . 2)) ((b . 2)) ((a . 1) (b . 2)))
@same
> l
((a . 1) (b . 2))
## setf of a symbol, car, cdr, nth and a property
> (setq x (list 1 2 3))
(1 2 3)
> (list (setf z 9) z)
(9 9)
> (list (setf (car x) 'first) (setf (cdr (cdr x)) '(three)) (setf (nth 1 x) 'two) x)
(first (three) two (first two three))
> (setf (get 'x 'colour) 'red)
red
> (get 'x 'colour)
red
> (setf (nth 5 x) 1)
Quorvex: *****  rplaca: not a pair at line 15:  nil 
back to top level...
@same
> (setf (cadr x) 1)
Quorvex: *****  setf: not a place at line 2: (cadr x)
back to top level...
@same
> (setf (car x) x)
Quorvex: *****  rplaca: circular structure at line 2: ((first two three) first two three)
back to top level...
@same
