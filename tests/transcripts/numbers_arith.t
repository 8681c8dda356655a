## Arithmetic: every result is a new cell; fixnums wrap in 16 bits
## A symbol is interned once here, so that the reports below can show that
## nothing is kept
> '(a b)
(a b)
## Lists of results are easier to read; the interpreter has no list built-in
> (defun list (&rest l) l)
list
> (list (+ 1 2) (+ 1 2.5 3) (+ 5) (+ -3.5) (floatp (+ 1 2.5 3)) (integerp (+ 1 2)))
(3 6.5 5 -3.5 t t)
> (list (+ 32767 1) (+ -32768 -1) (+ 1 2 3 4 5 6 7 8 9 10))
(-32768 32767 55)
## A float turns the rest of the sum into floats: 32767 + 1 no longer wraps
> (list (+ 32767 0.5 1) (floatp (+ 1 0.0)))
(32768.5 t)
> (list (- 5) (- -32768) (- 2.5) (- 10 3) (- 10 3 2) (- -32768 1) (- 1.5 1) (- 3 0.5))
(-5 -32768 -2.5 7 7 32767 0.5 2.5)
> (list (floatp (- 2.5)) (floatp (- 1.5 1)) (integerp (- 10 3)))
(t t t)
## Products leave fixnums when the exact 32-bit product leaves 16 bits
> (list (*) (* 2 3) (* 200 200) (* 200 200 0) (* -1 -32768) (* 181 181) (* 182 182) (* 2 1.5 3))
(1 6 40000 0 32768 32761 33124 9)
> (list (integerp (*)) (integerp (* 181 181)) (floatp (* 182 182)) (floatp (* 200 200 0)) (integerp (* -128 256)))
(t t t t t)
## Quotients: a float unless two fixnums divide exactly
> (list (/ 6 3) (/ 7 2) (/ 2) (/ 1) (/ 6.0 3) (/ -7 2) (/ 10 4 99))
(2 3.5 0.5 1 2 -3.5 2.5)
> (list (integerp (/ 6 3)) (floatp (/ 1)) (floatp (/ 6.0 3)) (floatp (/ 7 2)))
(t t t t)
## -32768 / -1 has no fixnum quotient: it is the float 32768
> (list (/ -32768 -1) (floatp (/ -32768 -1)) (/ -32768 1) (/ -32768 2))
(32768 t -32768 -16384)
## An exact zero divisor is reported; a float zero gives IEEE infinities
> (/ 7 0)
Quorvex: *****  Attempt to divide by zero in QUOTIENT at line 13: (7 0)
back to top level...
@same
> (/ 0)
Quorvex: *****  Attempt to divide by zero in QUOTIENT at line 2: (0)
back to top level...
@same
> (/ 1.5 0)
Quorvex: *****  Attempt to divide by zero in QUOTIENT at line 2: (1.5 0)
back to top level...
@same
> (list (/ 1.0 0.0) (/ -1 0.0) (/ 0.0) (/ -0.0) (/ 0.0 0.0))
(inf -inf inf -inf nan)
## Remainders take the sign of the dividend
> (list (rem 7 2) (rem -7 2) (rem 7 -2) (rem 7.5 2) (rem -7.5 2) (rem -32768 -1) (rem 1 2 3))
(1 -1 1 1.5 -1.5 0 1)
> (list (integerp (rem 7 2)) (floatp (rem 6.0 2)))
(t t)
> (rem 7 0)
Quorvex: *****  Attempt to divide by zero in REMAINDER at line 5: (7 0)
back to top level...
@same
> (rem 7 0.0)
Quorvex: *****  Attempt to divide by zero in REMAINDER at line 2: (7 0)
back to top level...
@same
> (rem 5)
Quorvex: *****  parameter to ZEROP is not a number at line 2:  nil 
back to top level...
@same
> (rem)
Quorvex: *****  parameter to ZEROP is not a number at line 2:  nil 
back to top level...
@same
## floor floats only; anything else comes back itself
> (list (floor 2.7) (floor -2.5) (floor 5) (floor 'a) (floor "s") (floor -0.5) (floor 32767.5))
(2 -3 5 a "s" -1 32767)
> (setq n 5)
5
> (eq (floor n) n)
t
> (list (eq (+ n) n) (eq (* n) n) (eq (abs n) n) (eq (- n 0) n))
( nil   nil   nil   nil )
> (list (floor 40000.5) (floor 1.0e10) (integerp (floor 2.7)))
(-25536 -7168 t)
## abs drops a float's fraction; -32768 has no positive fixnum
> (list (abs -3) (abs 3) (abs -2.5) (abs 2.5) (abs -32768) (abs 0))
(3 3 2 2 -32768 0)
> (list (integerp (abs -3)) (floatp (abs -2.5)))
(t t)
> (list (float 3) (floatp (float 3)) (float -2.5) (eq (float 1.5) 1.5))
(3 t -2.5  nil )
## zerop and the orderings
> (list (zerop 0) (zerop 0.0) (zerop -0.0) (zerop 0.5) (zerop 1))
(t t t  nil   nil )
> (zerop)
Quorvex: *****  parameter to ZEROP is not a number at line 11:  nil 
back to top level...
@same
> (list (> 3 2.5) (< 1 1) (> 1 2 0) (< 1 2 0) (< -32768 32767) (> 2.5 2) (< 2 2.5) (> 1.5 1.5))
(t  nil   nil  t t t t  nil )
## Beyond single precision: IEEE infinities and NaN, and no trap reading them as integers
> (setq big (* 3.0e38 10.0))
inf
> (setq none (- big big))
nan
> (list big (- big) none (+ big 1) (* big 0) (/ big big))
(inf -inf nan inf nan nan)
> (list (floor big) (floor none) (abs big) (abs none) (< none 1) (> none 1) (zerop none))
(0 0 0 0  nil   nil   nil )
> (list (rem big 2) (rem 5 big) (float none))
(nan 5 nan)
## Wrong arguments: the reports, and no cell kept
> (+)
Quorvex: *****  parameter to + is not a number at line 8:  nil 
back to top level...
@same
> (+ 1 'a)
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
> (+ 1.0 'a)
Quorvex: ***** non-float passed to cflor at line 2
back to top level...
@same
> (+ 1 nil)
Quorvex: ***** nil passed to fixp at line 2
back to top level...
@same
> (* 2 2.0 'a)
Quorvex: ***** non-float passed to cflor at line 2
back to top level...
@same
> (- 'a)
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
> (- 1 'a)
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
> (-)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (/ 'a 0)
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
> (/ 1 "s")
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
> (/)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (rem 'a 2)
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
> (rem 2 'a)
Quorvex: ***** non-float passed to cflor at line 2
back to top level...
@same
> (abs 'a)
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
> (abs)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (float nil)
Quorvex: ***** nil passed to fixp at line 2
back to top level...
@same
> (float)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (floor)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (zerop 'a)
Quorvex: ***** non-float passed to cflor at line 2
back to top level...
@same
> (> 1)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (< 'a 1)
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
> (< 1.0 'a)
Quorvex: ***** non-float passed to cflor at line 2
back to top level...
@same
