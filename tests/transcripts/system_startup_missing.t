## A start-up file named by LISPINIT that is not there is reported by name
@env LISPINIT=nowhere.lsp
@startup
; cannot read nowhere.lsp, continuing...
@end
> (car '(1))
1
