## Start-up: LISPINIT names the file; its results are not printed; command-line-args
## (-v keeps the "; reading" line with a script; -i goes on to the console)
@env LISPINIT=first.lsp
@args -v -i empty.lsp alpha beta
@file empty.lsp
@end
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
("-v" "-i" "empty.lsp" "alpha" "beta")
> *script-args*
("alpha" "beta")
> (stringp (car command-line-args))
t

