## The standard library: comparisons, predicates, counters, dotimes, sqrt and expt
@env LISPINIT=$SRC/init.lsp
> '(i j k n acc end big kept v d xs s e m)
(i j k n acc end big kept v d xs s e m)
## = and /= compare values, fixnums and floats mixed; 16-bit ends are not confused
> (list (= 1 1) (= 1 2) (= 2 2.0) (= 0.5 0.5) (= -32768 32767) (= 32767 -32768))
(t  nil  t t  nil   nil )
@same
> (list (/= 1 1) (/= 1 2) (/= 1.5 1.5) (/= 2 2.5))
( nil  t  nil  t)
@same
> (list (<= 1 2) (<= 2 2) (<= 3 2) (<= 1.5 2) (>= 1 2) (>= 2 2) (>= 3 2.5) (>= -32768 32767))
(t t  nil  t  nil  t t  nil )
@same
> (= 'a 1)
Quorvex: ***** non-integer passed to cir at line 5
back to top level...
## max and min take one or more numbers and give one of them back
> (list (max 3) (max 3 7.5 1) (max -1 -5) (min 3 -2 5) (min 2.5 3) (min 7))
(3 7.5 -1 -2 2.5 7)
@same
> (setq big '(40 900 7))
(40 900 7)
> (list (eq (max (car big) (cadr big) (caddr big)) (cadr big)) (eq (min (car big) (cadr big)) (car big)))
(t t)
@same
> (max)
Quorvex: *****  setlis: missing args in function at line 5: (%m &rest %r)
back to top level...
> (list (plusp 1) (plusp 0) (plusp -0.5) (minusp -1) (minusp 0) (minusp 0.25))
(t  nil   nil  t  nil   nil )
@same
> (list (evenp 0) (evenp 3) (evenp -4) (oddp 7) (oddp -3) (oddp 2) (evenp 6.0))
(t  nil  t t t  nil  t)
@same
## 1+ and 1- have to be written with a backslash: 1+ reads as 1 and +
> (list (\1+ 4) (\1- 4) (\1+ 1.5) (\1+ 32767) (\1- -32768))
(5 3 2.5 -32768 32767)
@same
> (setq i 0)
0
> (list (incf i) (incf i 10) (decf i 2) (decf i) i)
(1 11 9 8 8)
@same
> (decf i 0.5)
7.5
@same
> i
7.5
@same
## dotimes counts from 0 below the count; the result sees the count
> (let ((acc nil)) (dotimes (j 4) (push j acc)) acc)
(3 2 1 0)
@same
> (list (dotimes (j 0) (car 5)) (dotimes (j -3) (car 5)) (dotimes (j 3 (list 'end j))))
( nil   nil  (end 3))
@same
> (let ((n 0)) (dotimes (j 4) (dotimes (k j) (incf n))) n)
6
@same
> (progn (setq j 'kept) (dotimes (j 2)) j)
kept
@same
> (let ((n 3)) (dotimes (n n (list 'n n))))
(n 3)
@same
## the macros inside a function body, called again and again
> (defun sum-odd (xs) (let ((s 0)) (dolist (e xs s) (when (oddp e) (incf s e)))))
sum-odd
> (list (sum-odd '(1 2 3 4 5)) (sum-odd nil) (sum-odd '(2)))
(9 0 0)
@same
> (let ((acc nil)) (dotimes (m 3) (push (sum-odd (list m 1 m)) acc)) acc)
(1 3 1)
@same
## sqrt: a float, to single precision
> (list (sqrt 16) (sqrt 0) (sqrt 2.25) (sqrt 2) (sqrt 1.0e10) (floatp (sqrt 16)) (floatp (sqrt 0)))
(4 0 1.5 1.41421 100000 t t)
@same
> (list (= (sqrt 1024) 32) (= (sqrt 6.25) 2.5) (= (sqrt 30000) 173.205))
(t t  nil )
@same
## the square of the root is within a few units of the last place
> (mapcar '(lambda (v) (let ((d (- (* (sqrt v) (sqrt v)) v))) (< (* d d) (* v v 1.0e-12)))) '(2 3 10 0.5 12345 32767))
(t t t t t t)
@same
> (sqrt -4)
Quorvex: *****  user: at line 20: (sqrt -4)
back to top level...
## expt: integer powers exactly, a float only when the result leaves 16 bits
> (list (expt 2 10) (expt 3 0) (expt -2 3) (expt 10 4) (expt 7 1) (integerp (expt 2 14)) (integerp (expt -2 15)))
(1024 1 -8 10000 7 t t)
@same
> (list (expt 2 15) (floatp (expt 2 15)) (expt 2 20) (expt 2 -2) (expt 1 -5) (expt 2.5 2) (expt 0 0))
(32768 t 1.04858e+06 0.25 1 6.25 1)
@same
> (list (expt 4 0.5) (expt 8 (/ 1.0 3)) (expt 0 2.5) (floatp (expt 4 0.5)))
(2 2 0 t)
@same
> (expt 0 -0.5)
Quorvex: *****  user: at line 5: (expt 0 -0.5)
back to top level...
