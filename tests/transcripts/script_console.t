## no FILE before --: the console runs as usual, with every word in command-line-args
@env QUORVEX_LIB=$SRC/init.lsp
@file init.lsp
(load (getenv "QUORVEX_LIB") :verbose nil)
@end
@args -- a b
@startup
; reading init.lsp 
@end
> (cdr command-line-args)
("--" "a" "b")
> (if (member "a" command-line-args) 'yes 'no)
yes
