## Symbols the reports below use are interned first: interning draws nothing
> '(a b)
(a b)
## The generator starts at 1 in every run: the first draws are always the same
> (random)
346
> (random)
130
> (random)
10982
> (defun list (&rest l) l)
list
## After (seed 5) a large modulus shows the raw draws; 32000 reduces the second
> (seed 5)
5
> (list (random 32767) (random 32767) (random 32767))
(1731 32036 21622)
> (seed 5)
5
> (list (random) (random) (random))
(1731 36 21622)
## seed truncates toward zero and keeps the low 16 bits, unsigned
> (list (seed 2.9) (floatp (seed 2.9)) (seed -1) (seed -2.9) (seed 0))
(2 t -1 -2 0)
> (seed 2)
2
> (setq after-2 (list (random 32767) (random 32767)))
(692 32682)
> (seed 2.9)
2
> (equal (list (random 32767) (random 32767)) after-2)
t
> (seed (* 255 257.0))
65535
> (setq after-65535 (list (random 32767) (random 32767)))
(19674 22826)
> (seed -1)
-1
> (equal (list (random 32767) (random 32767)) after-65535)
t
## Moduli: 1 gives 0; a negative modulus gives 0..|n|-1
> (defun draws (k n) (cond ((zerop k) nil) (t (cons (random n) (draws (- k 1) n)))))
draws
> (seed 7)
7
> (draws 10 100)
(24 4 57 76 15 51 27 69 45 55)
> (seed 7)
7
> (draws 10 100)
(24 4 57 76 15 51 27 69 45 55)
> (draws 8 1)
(0 0 0 0 0 0 0 0)
> (seed 11)
11
> (draws 8 -10)
(9 2 7 7 0 3 0 4)
> (seed 11)
11
> (draws 8 10)
(9 2 7 7 0 3 0 4)
> (defun all-in (l lo hi) (cond ((null l) t) ((< (car l) lo) nil) ((> (car l) hi) nil) (t (all-in (cdr l) lo hi))))
all-in
> (list (all-in (draws 200 -10) 0 9) (all-in (draws 200 32000) 0 31999) (all-in (draws 200 -32768) 0 32767))
(t t t)
## (random 0) has no result: it is reported and the generator does not move
> (seed 5)
5
> (random 0)
Quorvex: *****  Attempt to divide by zero in RANDOM at line 32: (0)
back to top level...
@same
> (random 32767)
1731
## Wrong arguments
> (random 'a)
Quorvex: ***** non-integer passed to cir at line 3
back to top level...
@same
> (random nil)
Quorvex: ***** nil passed to fixp at line 2
back to top level...
@same
> (seed 'a)
Quorvex: ***** non-float passed to cflor at line 2
back to top level...
@same
> (seed nil)
Quorvex: ***** nil passed to fixp at line 2
back to top level...
@same
> (seed)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
## Seeds beyond 32 bits, infinities and NaN are defined too
> (setq big (* 3.0e38 10.0))
inf
> (list (seed 1.0e10) (seed big) (seed (- big big)) (seed (* 256 256.0)) (seed (* -256 256.0)))
(1.41007e+09 0 0 65536 -65536)
> (random big)
Quorvex: *****  Attempt to divide by zero in RANDOM at line 4: (inf)
back to top level...
@same
> (random (- big big))
Quorvex: *****  Attempt to divide by zero in RANDOM at line 2: (nan)
back to top level...
@same
