## Cleanup and errors for scripts: unwind-protect runs its cleanup forms on
## a normal exit, an error report and a throw; an error in the cleanup is
## itself reported; fail reports a program's own message; *last-error*
## holds the last report's (MESSAGE OBJECT) until the console prompts again
@env LISPINIT=$SRC/init.lsp
@file caught.lsp
(catch 'error-tag (car 'oops))
(print *last-error*)
(catch 'error-tag (fail "no such user" "bob"))
(print (car *last-error*))
(print (cadr *last-error*))
@end
## mention every symbol once, so that interning them does not count below
> '(k v oops log step f g inner outer only not-here kept lost first second in-cleanup x too-big)
(k v oops log step f g inner outer only not-here kept lost first second in-cleanup x too-big)
## the cleanup runs once on every way out; the value is the form's
> (unwind-protect (+ 1 2) (princ "cleanup ") (princ "twice\n"))
cleanup twice
3
@same
> (unwind-protect)
Quorvex: *****  not PAIR for CAR at line 3:  nil 
back to top level...
@same
> (unwind-protect 'only)
only
@same
> (catch 'k (unwind-protect (throw 'k 7) (princ "cleanup on throw\n")) 'not-here)
cleanup on throw
7
@same
> (catch 'error-tag (unwind-protect (car 9) (princ "cleanup on error\n")))
Quorvex: *****  not PAIR for CAR at line 4: 9
cleanup on error
9
@same
> (unwind-protect (car 9) (princ "cleanup before the top level\n"))
Quorvex: *****  not PAIR for CAR at line 5: 9
cleanup before the top level
back to top level...
@same
## nested: the inner cleanup runs first, and bindings are those of the
## unwind-protect's own call when its cleanup runs
> (setq log nil)
 nil 
> (defun f (step) (unwind-protect (g (+ step 1)) (setq log (cons step log))))
f
> (defun g (step) (unwind-protect (throw 'k step) (setq log (cons step log))))
g
> (list (catch 'k (f 1)) log)
(2 (1 2))
## the value in flight survives a cleanup that throws and catches its own
> (catch 'outer (unwind-protect (throw 'outer 'kept) (catch 'inner (throw 'inner 'lost))))
kept
@same
> (catch 'error-tag (unwind-protect (car 'first) (catch 'error-tag (car 'second))))
Quorvex: *****  not PAIR for CAR at line 7: first
Quorvex: *****  not PAIR for CAR at line 7: second
first
@same
## an error in the cleanup is reported, and it is what a catch receives
> (catch 'error-tag (unwind-protect (throw 'k 1) (car 'in-cleanup)))
Quorvex: *****  eval: unbound variable at line 8: k
Quorvex: *****  not PAIR for CAR at line 8: in-cleanup
in-cleanup
@same
> (unwind-protect 1 (car 10))
Quorvex: *****  not PAIR for CAR at line 9: 10
back to top level...
@same
> (catch 'k (unwind-protect (unwind-protect (throw 'k 'x) (princ "inner ")) (princ "outer\n")))
inner outer
x
@same
## fail: the report with the program's message and object
> (fail "bad input" '(1 2))
Quorvex: *****  bad input at line 3: (1 2)
back to top level...
@same
> (fail 'too-big)
Quorvex: *****  too-big at line 2:  nil 
back to top level...
@same
> (catch 'error-tag (fail "caught" 5))
Quorvex: *****  caught at line 2: 5
5
@same
> (fail 12)
Quorvex: *****  fail: not a name or string at line 3: 12
back to top level...
@same
## *last-error*: the message as a string and the object, after any report
> *last-error*
 nil 
> (progn (catch 'error-tag (car 5)) *last-error*)
Quorvex: *****  not PAIR for CAR at line 3: 5
("not PAIR for CAR" 5)
@same
> (progn (catch 'error-tag (fail "my message" 'oops)) *last-error*)
Quorvex: *****  my message at line 4: oops
("my message" oops)
@same
> (progn (catch 'error-tag (error 'oops 1)) *last-error*)
Quorvex: *****  user: at line 5: (oops 1)
("user:" (oops 1))
@same
> (progn (catch 'error-tag (setq 5 1)) (car *last-error*))
5Quorvex: *****   can't set to a nonidentifier or constant at line 6: 5
"can't set to a nonidentifier or constant"
@same
## the console gives it back before it prompts, so the count is as before
> (car 5)
Quorvex: *****  not PAIR for CAR at line 7: 5
back to top level...
@same
> *last-error*
 nil 
## a loaded file keeps it from form to form
> (load "caught.lsp")
; reading caught.lsp 
Quorvex: *****  not PAIR for CAR at line 1: oops
("not PAIR for CAR" oops)
Quorvex: *****  no such user at line 3: "bob"
"no such user"
"bob"
t
@same
> *last-error*
 nil 
