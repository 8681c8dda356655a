## help and apropos come after every other built-in: the numbers of the
## others are as they were
> (cons (symbol-value 'car) (cons (symbol-value 'quote) (symbol-value 'graphsave)))
(<subr:35> <fsubr:55> . <subr:119>)
> (cons (symbol-value 'lineview) (symbol-value 'show))
(<subr:122> . <subr:123>)
> (cons (symbol-value 'help) (symbol-value 'apropos))
(<subr:125> . <subr:126>)

## help: the reference's entry, examples indented; nothing kept
> (help 'cons)
`cons`
`(cons a b)` → a new pair of a and b.
    > (cons 1 '(2))
    (1 2)
    > (cons 1 2)
    (1 . 2)
t
@same
> (help "cons")
`cons`
`(cons a b)` → a new pair of a and b.
    > (cons 1 '(2))
    (1 2)
    > (cons 1 2)
    (1 . 2)
t
> (help "a-long-unknown-name")
no entry for a-long-unknown-name
 nil 
@same
> (help 'nil)
`t` `nil`
Constants: `t` is true and its own value; nil is false, the empty list and
its own value. Neither can be set.
    > (list t nil)
    (t  nil )
t

## apropos: the bound names holding the text, sorted, with their kinds
> (apropos "*e")
*eof*           variable
*error-output*  variable
 nil 
@same
> (apropos "quote")
backquote  special form
quote      special form
 nil 
> (apropos "zzzz")
 nil 
> (apropos 5)
Quorvex: *****  apropos: not a name or string at line 11: 5
back to top level...
> (help)
Quorvex: *****  not PAIR for CAR at line 2:  nil 
back to top level...
