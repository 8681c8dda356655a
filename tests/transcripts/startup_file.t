## Start-up: LISPINIT names the file; its results are not printed; command-line-args
@env LISPINIT=first.lsp
@args alpha beta
@file first.lsp
(setq loaded 'yes)
(car '(not printed))
@end
@startup
; reading first.lsp 
@end
> loaded
yes
> (cdr command-line-args)
("alpha" "beta")
> (stringp (car command-line-args))
t

