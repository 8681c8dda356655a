## The reader: lists, dotted pairs, prefixes, and its reports
@file data.lsp
(a b)
"two" ; comment
@end
@startup
; cannot read init.lsp, continuing...
@end
> '(a b c)
(a b c)
> '()
 nil 
> '(a . b)
(a . b)
> '(a b . c)
(a b . c)
> '(. b)
b
> ''a
'a
> ' a
a
> '`(a ,b ,@c)
`(a ,b ,@c)
> (car '`(a ,b ,@c))
backquote
> '#'car
#'car
> '#!x
(quser1 x)
> '#?x
(quser2 x)
> (car '#!x)
quser1
> '(quote x y)
(quote x y)
> '(quote . x)
(quote . x)
> '(quote)
(quote)
## Reading from a stream
> (setq s (open "data.lsp" :direction :input))
<file:4>
> (read s)
(a b)
> (read s)
"two"
> (eq (read s) *eof*)
t
> (eq (read s) *eof*)
t
> (read 5)
Quorvex: ***** non-file passed to read at line 24
back to top level...
> (read-char 5)
Quorvex: ***** non-file passed to getc at line 2
back to top level...
> (rds 5)
Quorvex: ***** non-file passed to cor at line 2
back to top level...
> (rds)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
> (setq s (open "data.lsp" :direction :input))
<file:5>
> (read-char s)
40
> (read-char s)
97
> (read s)
b
> (read s)
Quorvex: ***** unexpected ) at line 6
back to top level...
> (read-char s)
10
> (eq (read-char s) *eof*)
 nil 
> (setq s (open "data.lsp" :direction :input))
<file:6>
> (equal (progn (read s) (rds *standard-input*)) s)
t
> (equal (progn (read s) (rds *standard-input*)) s)
t

