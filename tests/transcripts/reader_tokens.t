## Tokenizer: symbols and case, escapes, numbers, strings, comments, illegal bytes
@startup
; cannot read init.lsp, continuing...
@end
> (eq 'Foo 'foo)
t
> (eq 'FOO 'foo)
t
> (eq '\F\O\O 'foo)
 nil 
> '\F\O\O
FOO
> (symbol-name '\F\O\O)
"FOO"
> '(nil NIL Nil)
( nil   nil   nil )
> '(a lpar b rpar)
(a (b))
> '(-5 - -x -.5 +5)
(-5 - -x -.5 +5)
> (symbolp '-x)
t
> '(1.5 1. 2.5e-1 1.5e2)
(1.5 1 0.25 150)
> '(.5)
5
> '(1.2.3)
(1.2 . 3)
> '(1e+5)
(1 +5)
> '(1e5 12E3)
(1 12)
> '(32767 32768 -32768 65537 32768.5)
(32767 -32768 -32768 1 -32767.5)
> '(123abc 1+)
(123 abc 1 +)
> '(a\ b)
(a\ b)
> (symbol-name 'a\ b)
"a b"
> '(a\(b\) \; \")
(a\(b\) \; \")
> '#x
#x
> '(a,b c#d)
(a,b c#d)
## Strings keep their case; backslash escapes
> "MiXeD"
"MiXeD"
> (princ "a\"b")
a"b"a"b"
> (princ "x\qy")
xqy"xqy"
> (princ "tab\there")
tab	here"tab	here"
> (princ "line\nbreak")
line
break"line
break"
> (equal "\e" (princ "\e"))
t
> (stringp "1234567")
t
> (equal "12345678" "12345678")
t
## Comments and line counting
> (car ; a comment
| 5)
Quorvex: *****  not PAIR for CAR at line 31: 5
back to top level...
> 'after-comment ; trailing comment
after-comment
> (car
| 
| 
| 'x)
Quorvex: *****  not PAIR for CAR at line 6: x
back to top level...
> (car "multi
| line
| string")
Quorvex: *****  not PAIR for CAR at line 2: "multi
line
string"
back to top level...
## Bytes outside the accepted set are skipped with a message
> '(a  b)
Quorvex: *****  Ignoring Illegal Character at line 2:  1d
(a b)
> 'abcd
abcd
> (symbol-name 'abcd)
"abcd"
> 'seven
Quorvex: *****  Ignoring Illegal Character at line 5:  7d
seven
> '(Ã©tÃ©)
Quorvex: *****  Ignoring Illegal Character at line 6:  195d
Quorvex: *****  Ignoring Illegal Character at line 6:  131d
Quorvex: *****  Ignoring Illegal Character at line 6:  194d
Quorvex: *****  Ignoring Illegal Character at line 6:  169d
(tÃ©)

