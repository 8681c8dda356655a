## List primitives, predicates, comparisons, ccr and move
@startup
; cannot read init.lsp, continuing...
@end
> (setq names '(a b c x y z abc q first second))
(a b c x y z abc q first second)
> (car nil)
 nil 
@same
> (cdr nil)
 nil 
@same
> (car 'a)
Quorvex: *****  not PAIR for CAR at line 4: a
back to top level...
@same
> (cdr 5)
Quorvex: *****  not PAIR for CDR at line 2: 5
back to top level...
@same
> (car)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
## nth, cadr and caddr count from 0
> (nth 0 '(a b))
a
@same
> (nth 1 '(a b))
b
@same
> (nth 5 '(a b))
 nil 
@same
> (nth -1 '(a b))
a
@same
> (nth 1.7 '(a b))
b
@same
> (nth nil '(a b))
Quorvex: ***** nil passed to fixp at line 7
back to top level...
@same
> (nth 'a '(a b))
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
> (nth 3 '(a b . c))
Quorvex: *****  not PAIR for CDR at line 2: c
back to top level...
@same
> (cadr '(a))
 nil 
@same
> (cadr '(a . b))
Quorvex: *****  not PAIR for CAR at line 3: b
back to top level...
@same
> (cadr 5)
Quorvex: *****  not PAIR for CDR at line 2: 5
back to top level...
@same
> (caddr '(a b c))
c
@same
## cons
> (cons 'a)
Quorvex: *****  not PAIR for CAR at line 3:  nil 
back to top level...
@same
> (cons 'a 'b 'c)
(a . b)
@same
## Type predicates
> (atom nil)
t
@same
> (symbolp nil)
t
@same
> (consp nil)
 nil 
@same
> (atom '(a))
 nil 
@same
> (symbolp 't)
t
@same
> (stringp "abc")
t
@same
> (stringp "abcdefghijklmnopqrst")
t
@same
> (stringp 'abc)
 nil 
@same
> (integerp 1)
t
@same
> (integerp 1.0)
 nil 
@same
> (integerp nil)
Quorvex: ***** nil passed to fixp at line 13
back to top level...
@same
> (numberp 1.0)
t
@same
> (numberp 'a)
 nil 
@same
> (floatp 1.5)
t
@same
> (floatp 1)
 nil 
@same
## eq, equal and member
> (eq 1 1)
 nil 
@same
> (equal 1 1)
t
@same
> (eq 'a 'a)
t
@same
> (equal 1 1.0)
 nil 
@same
> (equal 1.5 1.5)
 nil 
@same
> (equal "abc" "abc")
t
@same
> (equal "abc" "ABC")
 nil 
@same
> (equal "abcdefghij" "abcdefghij")
t
@same
> (equal '(a (b "c") 1) '(a (b "c") 1))
t
@same
> (equal car car)
t
@same
> (equal *standard-output* *standard-output*)
t
@same
> (setq l '(a b c))
(a b c)
> (eq (member 'b l) (cdr l))
t
@same
> (member 2 '(1 2 3))
(2 3)
@same
> (member 'z '(a b))
 nil 
@same
> (member 'z '(a . b))
Quorvex: *****  not PAIR for CAR at line 21: b
back to top level...
@same
## ccr counts the references, the evaluator's included
> (ccr 'a)
5
@same
> (ccr nil)
Quorvex: ***** nil passed to ccr at line 3
back to top level...
@same
## move replaces a cell's contents; every holder sees the change
> (setq x (cons 1 (cons 2 nil)))
(1 2)
> (setq y x)
(1 2)
> (move x '(3 4))
(3 4)
> y
(3 4)
> (eq x y)
t
> (setq z "short")
"short"
> (move z "a longer string")
"a longer string"
> z
"a longer string"
> (move (cons 1 2) 5)
5
> (move x x)
(3 4)
@same
> (move x nil)
Quorvex: ***** can't replace cell with NIL in c_replace at line 12
back to top level...
@same
> (move nil x)
Quorvex: ***** can't replace cell with NIL in c_replace at line 2
back to top level...
@same
> (move x (cons 'q x))
Quorvex: *****  circular structure in c_replace at line 2: ((3 4) q 3 4)
back to top level...
@same
> (move x 't)
Quorvex: ***** unknown Cell type passed to c_copycell at line 2
back to top level...
@same
> (move 't '(1))
Quorvex: *****  cannot move into a constant at line 2: t
back to top level...
@same
> (move 'pname 5)
Quorvex: *****  cannot move into a constant at line 2: PNAME
back to top level...
@same
> (defconstant c 1)
1
> (move 'c 5)
Quorvex: *****  cannot move into a constant at line 3: c
back to top level...
@same
> c
1
@same
> (move x car)
<subr:35>
> (x '(first second))
first

