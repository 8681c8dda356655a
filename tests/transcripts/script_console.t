## no script and no -e: the console runs as usual after the -l files, with
## every word in command-line-args; *script-args* and *script-name* are nil
@env QUORVEX_LIB=$SRC/init.lsp
@file init.lsp
(load (getenv "QUORVEX_LIB") :verbose nil)
@end
@file lib.lsp
(setq from-lib 'loaded)
@end
@args -l lib.lsp
@startup
; reading init.lsp 
@end
> (cdr command-line-args)
("-l" "lib.lsp")
> from-lib
loaded
> (list *script-name* *script-args*)
( nil   nil )
