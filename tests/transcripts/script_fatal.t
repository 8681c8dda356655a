## a fatal report, which no catch takes, still ends a script with status 1
@env QUORVEX_LIB=$SRC/init.lsp
@file init.lsp
(load (getenv "QUORVEX_LIB") :verbose nil)
@end
@file bad.lsp
(print 'before)
)
(print 'after)
@end
@args bad.lsp
@startup
before
Quorvex: ***** unexpected ) at line 2
@end
@status 1
