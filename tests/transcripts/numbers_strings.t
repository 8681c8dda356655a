## length of lists, strings and names; anything else has length 0
> '(a b abc)
(a b abc)
> (defun list (&rest l) l)
list
> (list (length nil) (length '(a b c)) (length '((1 2) (3 4 5))) (length "abc") (length "") (length "a string of 21 chars!"))
(0 3 2 3 0 21)
> (list (length 'abc) (length t) (length 'a-rather-long-symbol-name) (length 5) (length 2.5) (length car) (length quote))
(3 1 25 0 0 0 0)
> (length '(a . b))
Quorvex: *****  not PAIR for CDR at line 5: b
back to top level...
@same
> (length '(a b . 3))
Quorvex: *****  not PAIR for CDR at line 2: 3
back to top level...
@same
> (length)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
## and, or: left to right, stopping at the value that decides
> (list (and) (and 1 2) (and nil) (and 1 nil 3) (or) (or nil 3) (or nil nil) (or 1 2))
( nil  2  nil   nil   nil  3  nil  1)
> (and 1 nil (prin1 'x))
 nil 
> (or nil 3 (prin1 'x))
3
> (and (prin1 'p) (prin1 'q))
pqq
> (or (prin1 nil) (prin1 'q) (prin1 'r))
 nil qq
## The value itself comes back, not a copy, and nothing is kept
> (and t (cons 1 2))
(1 . 2)
@same
> (or nil (cons 1 2))
(1 . 2)
@same
> (setq v '(1 2))
(1 2)
> (list (eq (and t v) v) (eq (or nil v) v))
(t t)
## A report inside a form leaves the remaining forms unevaluated
> (and t (car 5) (prin1 'x))
Quorvex: *****  not PAIR for CAR at line 11: 5
back to top level...
@same
> (or nil (car 5) (prin1 'x))
Quorvex: *****  not PAIR for CAR at line 2: 5
back to top level...
@same
> (and 1 . 2)
Quorvex: *****  not PAIR for CAR at line 2: 2
back to top level...
@same
## string<: unsigned bytes, a proper prefix first
> (list (string< "abc" "abd") (string< "abc" "abc") (string< "ab" "abc") (string< "abc" "ab") (string< 'cons "eval"))
(t  nil  t  nil  t)
> (list (string< "Z" "a") (string< "a" "Z") (string< "" "a") (string< "" "") (string< 'abc "abc") (string< t 'u))
(t  nil  t  nil   nil  t)
> (list (string< "z" "é") (string< "é" "z") (string< "~" "é") (string< "é" "é"))
(t  nil  t  nil )
## Only names and strings below 8 characters can be compared
> (string< "function" "b")
Quorvex: ***** non-string passed to stringcmp at line 5
back to top level...
@same
> (string< "b" "function")
Quorvex: ***** non-string passed to stringcmp at line 2
back to top level...
@same
> (string< 'function "b")
Quorvex: *****   not STRING for CSR at line 2: "function"
back to top level...
@same
> (string< 5 "b")
Quorvex: ***** non-string passed to stringcmp at line 2
back to top level...
@same
> (string< nil "b")
Quorvex: ***** nil passed to pname at line 2
back to top level...
@same
> (string< "b" nil)
Quorvex: ***** nil passed to pname at line 2
back to top level...
@same
> (string< "b")
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (string<)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
