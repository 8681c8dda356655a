## A start-up file that cannot be read is reported and the console loop starts;
## reading the symbol _*eof* ends the program with status 0 and nothing after it is read
@env LISPINIT=no-such-file.lsp
@startup
; cannot read no-such-file.lsp, continuing...
@end
> (car '(a))
a
> _*eof*
| (car '(never read))
