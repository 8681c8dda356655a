## Diagnostics: the trace, the pattern hook, eroom, error and null
@startup
; cannot read init.lsp, continuing...
@end
> (setq names '(bad caught after z old))
(bad caught after z old)
> (null nil)
t
@same
> (null 0)
 nil 
@same
> (null '(nil))
 nil 
@same
> (eroom)
3000
@same
> (error 'bad 3)
Quorvex: *****  user: at line 6: (bad 3)
back to top level...
@same
> (error "abc")
Quorvex: *****  user: at line 2: ("abc")
back to top level...
@same
> (error)
Quorvex: *****  user: at line 2:  nil 
back to top level...
@same
> (catch 'error-tag (error 'caught))
Quorvex: *****  user: at line 2: (caught)
(caught)
## The (dump 1) that switches tracing on writes only its own closing line
> (dump 1)
   0 eval= t
t
> 5
   0 eval: 5
   0 eval= 5
5
> (car '(a b))
   0 eval: (car (quote (a b)))
   1 eval:  car
   1 eval=  <subr:35>
   1 eval:  (quote (a b))
   2 eval:   quote
   2 eval=   <fsubr:55>
   1 apply:  <fsubr:55>((a b))
   1 eval=  (a b)
   0 apply: <subr:35>((a b))
   0 eval= a
a
> (dump 2)
   0 eval: (dump 2)
   1 eval:  dump
   1 eval=  <subr:66>
   1 eval:  2
   1 eval=  2
   0 apply: <subr:66>(2)
   0 eval= t
t
> (dump 0.5)
   0 eval: (dump 0.5)
   1 eval:  dump
   1 eval=  <subr:66>
   1 eval:  0.5
   1 eval=  0.5
   0 apply: <subr:66>(0.5)
t
> (dump 1)
   0 eval= t
t
> (dump 0)
   0 eval: (dump 0)
   1 eval:  dump
   1 eval=  <subr:66>
   1 eval:  0
   1 eval=  0
   0 apply: <subr:66>(0)
t
> (dump 0)
t
> 'after
after
> (dump)
Quorvex: *****  not PAIR for CAR at line 12:  nil 
back to top level...
@same
> (dump nil)
Quorvex: ***** nil passed to fixp at line 2
back to top level...
@same
> (dump 'a)
Quorvex: ***** non-integer passed to cir at line 2
back to top level...
@same
## Tracing shows rds and wrs with their arguments
> (dump 1)
   0 eval= t
t
> (setq old (wrs *standard-output*))
   0 eval: (setq old (wrs *standard-output*))
   1 eval:  setq
   1 eval=  <fsubr:59>
   0 apply: <fsubr:59>(old (wrs *standard-output*))
   1 eval:  (wrs *standard-output*)
   2 eval:   wrs
   2 eval=   <subr:33>
   2 eval:   *standard-output*
   2 eval=   <file:2>
   1 apply:  <subr:33>(<file:2>)
bwrs: (<file:2>)   1 eval=  <file:2>
   0 eval= <file:2>
<file:2>
> (setq old (rds *standard-input*))
   0 eval: (setq old (rds *standard-input*))
   1 eval:  setq
   1 eval=  <fsubr:59>
   0 apply: <fsubr:59>(old (rds *standard-input*))
   1 eval:  (rds *standard-input*)
   2 eval:   rds
   2 eval=   <subr:26>
   2 eval:   *standard-input*
   2 eval=   <file:1>
   1 apply:  <subr:26>(<file:1>)
brds: (<file:1>)   1 eval=  <file:1>
   0 eval= <file:1>
<file:1>
> (dump 0)
   0 eval: (dump 0)
   1 eval:  dump
   1 eval=  <subr:66>
   1 eval:  0
   1 eval=  0
   0 apply: <subr:66>(0)
t
## The pattern hook: a call whose shape matches a symbol's name gives that symbol's value
> (extensions)
Quorvex: *****  not PAIR for CAR at line 6:  nil 
back to top level...
@same
> (setq hooked (addsym (cons car '(x y))))
(<subr:35> x y)
> (set hooked 'found)
found
> (car 'x 'y)
Quorvex: *****  not PAIR for CAR at line 4: x
back to top level...
> (extensions 0)
t
> (car 'x 'y)
found
> (car 'x 'z)
Quorvex: *****  not PAIR for CAR at line 4: x
back to top level...
> (car '(a) '*)
a
> (car '* 'y)
found
> (car '(1 2))
1
> (extensions nil)
t
> (car '(1 2) 'y)
1

