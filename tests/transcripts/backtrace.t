## After an error, (backtrace) shows the calls it abandoned, innermost first
@env LISPINIT=$SRC/init.lsp
@file lib.lsp
(defun lf (x) (car (car x)))

(defun lg (a b) (lf (list a b)))
(lg 1 2)
@end
> '(f g h k r x a b n lst lf lg)
(f g h k r x a b n lst lf lg)
> (defun f (x) (car (car x)))
f
> (defun g (a b) (f (list a b)))
g
> (defun h (n) (g n (* n 2)))
h
> (h 5)
Quorvex: *****  not PAIR for CAR at line 5: 5
back to top level...
@same
> (backtrace)
(f (5 10))
(g 5 10)
(h 5)
 nil 
@same
## optional parameters and a lambda applied by name
> (defun k (a &optional b) (f a))
k
> (k 3)
Quorvex: *****  not PAIR for CAR at line 4: 3
back to top level...
@same
> (backtrace)
(f 3)
(k 3)
 nil 
@same
> (apply '(lambda (n) (h n)) '(7))
Quorvex: *****  not PAIR for CAR at line 3: 7
back to top level...
@same
> (backtrace)
(f (7 14))
(g 7 14)
(h 7)
(lambda 7)
 nil 
@same
## an error caught inside: the backtrace is that error's
> (catch 'error-tag (h 1))
Quorvex: *****  not PAIR for CAR at line 3: 1
1
@same
> (backtrace)
(f (1 2))
(g 1 2)
(h 1)
 nil 
@same
## an error with no call running, and a throw, leave no calls to show
> (car 1)
Quorvex: *****  not PAIR for CAR at line 5: 1
back to top level...
@same
> (backtrace)
 nil 
@same
> (catch 'x (g 1 (throw 'x 2)))
2
> (backtrace)
 nil 
@same
## a runaway recursion shows its innermost calls and a count of the rest
> (defun r (n) (cond ((= n 200) (car n)) (t (r (+ n 1)))))
r
> (r 0)
Quorvex: *****  not PAIR for CAR at line 6: 200
back to top level...
@same
> (backtrace)
(r 200)
(r 199)
(r 198)
(r 197)
(r 196)
(r 195)
(r 194)
(r 193)
(r 192)
(r 191)
(r 190)
(r 189)
(r 188)
(r 187)
(r 186)
(r 185)
(r 184)
(r 183)
(r 182)
(r 181)
(r 180)
(r 179)
(r 178)
(r 177)
(r 176)
(r 175)
(r 174)
(r 173)
(r 172)
(r 171)
(r 170)
(r 169)
(r 168)
(r 167)
(r 166)
(r 165)
(r 164)
(r 163)
(r 162)
(r 161)
(r 160)
(r 159)
(r 158)
(r 157)
(r 156)
(r 155)
(r 154)
(r 153)
(r 152)
(r 151)
... and 151 more calls
 nil 
@same
## a call run from a loaded file names the file and the line its form began on
> (load "lib.lsp")
; reading lib.lsp 
Quorvex: *****  not PAIR for CAR at line 4: 1
back to top level...
> (backtrace)
(lf (1 2))  ; lib.lsp, line 4
(lg 1 2)  ; lib.lsp, line 4
 nil 
@same
## arguments are shown short: a widely shared structure costs little to record
> (setq lst 1)
1
> (dotimes (n 40) (setq lst (cons lst lst)))
 nil 
> (defun k (x) (car 5))
k
> (k lst)
Quorvex: *****  not PAIR for CAR at line 6: 5
back to top level...
@same
> (backtrace)
(k (((((...) (...) (...) (...) (...) (...) (...) (...) (...) (...) (...) (...) (...) (...) (...) (...) (...) (...) (...) (...) (...) ...) ...) ...) ...))
 nil 
@same
