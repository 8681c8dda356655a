## atoi, itoa and ftoa
@startup
; cannot read init.lsp, continuing...
@end

## atoi: leading blanks, a sign, digits up to the first other character,
## the low 16 bits of the value
> (atoi "123")
123
@same
> (atoi "12abc")
12
@same
> (atoi "  -42")
-42
@same
> (atoi "abc")
0
@same
> (atoi "99999")
-31073
@same
> (atoi "")
0
@same

## Only a short string: a long one, a symbol or a number is refused
> (atoi "12345678")
Quorvex: *****   not STRING for CSR at line 7: "12345678"
back to top level...
@same
> (atoi 'car)
Quorvex: *****   not STRING for CSR at line 2: car
back to top level...
@same
> (atoi 5)
Quorvex: *****   not STRING for CSR at line 2: 5
back to top level...
@same

## itoa
> (itoa -32768)
"-32768"
@same
> (itoa 0)
"0"
@same
> (itoa 7.9)
"7"
@same
> (itoa "5")
Quorvex: ***** non-integer passed to cir at line 5
back to top level...
@same

## ftoa: width and decimals, zero padding only with t itself, decimals
## taken remainder 40
> (ftoa 3.14159 8 2)
"    3.14"
@same
> (ftoa 3.14159 8 2 t)
"00003.14"
@same
> (ftoa 3.14159 8 2 1)
"    3.14"
@same
> (ftoa -3.14159 8 2 t)
"-0003.14"
@same
> (ftoa 2 5 42)
" 2.00"
@same
> (ftoa 2.5 1 0)
"2"
@same
> (ftoa 1.5 -6 1)
"1.5   "
@same

## Results of any length: beyond the old 39 characters
> (ftoa 1.0 60 3)
"                                                       1.000"
@same
> (ftoa 12345.5 1 30)
"12345.500000000000000000000000000000"
@same

## Refused arguments
> (ftoa 2 5 -2)
Quorvex: *****  ftoa: negative decimals at line 11: -2
back to top level...
@same
> (ftoa 2)
Quorvex: ***** nil passed to fixp at line 2
back to top level...
@same
> (ftoa "x" 5 1)
Quorvex: ***** non-float passed to cflor at line 2
back to top level...
@same
