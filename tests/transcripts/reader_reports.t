## Reader reports. The rest of the line is read on after a report, so a stray ) after it is reported too.
@raw
)
(a ')
'(a . )
'(a . b c)
'(a . b . c)
.
(car '(still fine))
(progn (write-char 10) (exit 0))
@expect
; cannot read init.lsp, continuing...

1107> Quorvex: ***** unexpected ) at line 1
back to top level...

1107> Quorvex: ***** unexpected ) at line 2
back to top level...

1112> Quorvex: ***** unexpected ) at line 2
back to top level...

1112> Quorvex: *****  missing ) at line 2
back to top level...

1122> Quorvex: ***** unexpected ) at line 1
back to top level...

1122> Quorvex: *****  missing ) at line 2
back to top level...

1122> Quorvex: *****  eval: unbound variable at line 1: c
back to top level...

1122> Quorvex: ***** unexpected ) at line 1
back to top level...

1122> Quorvex: *****  eval: unbound variable at line 2: period
back to top level...

1122> still
1132> 
