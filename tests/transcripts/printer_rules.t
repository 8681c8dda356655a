## Printing rules: nil, PNAME, strings, escaped names, prefixes, floats, built-ins
@startup
; cannot read init.lsp, continuing...
@end
> (setq names '(a b x y f))
(a b x y f)
> '(a nil)
(a  nil )
> 'pname
PNAME
> (prin1 "abc")
"abc""abc"
> (princ "abc")
abc"abc"
> (prin1 "a\"b")
"a"b""a"b"
> (prin1 'x)
xx
> (prin1 'a\ b)
a\ ba\ b
> (princ 'a\ b)
a ba\ b
> (prin1 '\A\B)
ABAB
> (prin1 'a\(\))
a\(\)a\(\)
> (prin1 ''x)
'x'x
> (prin1 '(quote x y))
(quote x y)(quote x y)
> (prin1 '(quote))
(quote)(quote)
> (prin1 '(quote . x))
(quote . x)(quote . x)
> (princ ''x)
(quote x)'x
> (prin1 '(function f))
#'f#'f
> (prin1 '(quser1 x))
(quser1 x)(quser1 x)
> (prin1 '(comma-at x))
,@x,@x
> (prin1 '(a . (b . (c))))
(a b c)(a b c)
> '(1.5 2.0 0.1 -0.5 12345.678 1.5e10 0.0001 0.00001 32768.5)
(1.5 2 0.1 -0.5 12345.7 1.5e+10 0.0001 1e-05 -32767.5)
> (princ "abcdefghijklmnop")
abcdefghijklmnop"abcdefghijklmnop"
> (prin1 "abcdefghijklmnop")
"abcdefghijklmnop""abcdefghijklmnop"
> (symbol-name 'abcdefghijk)
"abcdefghijk"
> (write *standard-output* 1 'b 2)
1b2t
> (write *standard-output*)
t
> (write 5)
Quorvex: *****  non-file in write at line 27: 5
back to top level...
@same
> (write-char 65)
At
> (write-char 193)
At
> (write-char 'a)
Quorvex: ***** non-integer passed to cir at line 4
back to top level...
@same
> (write-char nil)
Quorvex: ***** nil passed to fixp at line 2
back to top level...
@same
> (write-char 65 5)
Quorvex: ***** non-file passed to putc at line 2
back to top level...
@same
> (prin1 'x 5)
Quorvex: ***** non-file passed to cor at line 2
back to top level...
@same
> (princ)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
@same
> (force-output)
t
> (force-output 5)
Quorvex: ***** non-file passed to flush at line 3
back to top level...
@same
> (wrs 5)
Quorvex: ***** non-file passed to cor at line 2
back to top level...
@same
> error-tag
 something else
> (cons error-tag nil)
( something else)

