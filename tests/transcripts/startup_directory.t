## LISPINIT naming a directory: the report names it and the rest of start-up
## is skipped
@env LISPINIT=lib
@file lib/init.lsp
(setq never 1)
@end
@startup
Quorvex: *****  is a directory at line 1: "lib"
; skipping files...\
@end
> (boundp 'never)
 nil 
