## End of input inside an expression is reported; the program then ends normally
@startup
; cannot read init.lsp, continuing...
@end
> (car '(a b))
a
> (car
| '(a b
Quorvex: unexpected EOF at line 4
back to top level...

