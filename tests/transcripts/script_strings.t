## Strings for scripts: concat, substring, string-length, char-code and
## code-char, string-search, string-split, the case changes and the number
## conversions; long strings (chunk chains) are taken whole, every position
## is checked against the string's end, and no report keeps a cell
@env LISPINIT=$SRC/init.lsp
## mention every symbol once, so that interning them does not count below
> '(s long name abc def a-long-symbol-name b)
(s long name abc def a-long-symbol-name b)
> (setq long "a string well beyond seven characters, so a chain of many chunks")
"a string well beyond seven characters, so a chain of many chunks"
## every built-in registered before these keeps its number
> (list (symbol-value 'car) (symbol-value 'acos) (symbol-value 'graphsave) (symbol-value 'show))
(<subr:35> <subr:108> <subr:119> <subr:123>)
@same
## concat: strings and names of any length, one new string
> (concat "abc" 'def "ghijklmnopqrstuvwxyz" 'a-long-symbol-name)
"abcdefghijklmnopqrstuvwxyza-long-symbol-name"
@same
> (list (concat) (concat "") (concat nil) (string-length (concat long long long)))
("" "" "nil" 192)
@same
> (concat "a" 5)
Quorvex: *****  concat: not a name or string at line 6: 5
back to top level...
@same
> (concat "a" '(b))
Quorvex: *****  concat: not a name or string at line 2: (b)
back to top level...
@same
## substring: start, optional end (not included); every bound is checked
> (list (substring "hello world" 6) (substring "hello world" 0 5) (substring "abc" 3) (substring "abc" 1 1))
("world" "hello" "" "")
@same
> (substring long 40 57)
"o a chain of many"
@same
> (substring "hello" 2 9)
Quorvex: *****  substring: index out of range at line 4: 9
back to top level...
@same
> (substring "hello" 6)
Quorvex: *****  substring: index out of range at line 2: 6
back to top level...
@same
> (substring "hello" -1)
Quorvex: *****  substring: index out of range at line 2: -1
back to top level...
@same
> (substring "hello" 3 2)
Quorvex: *****  substring: end before start at line 2: 2
back to top level...
@same
> (substring "hello" 1.5)
Quorvex: *****  substring: not an index at line 2: 1.5
back to top level...
@same
> (substring 7 0)
Quorvex: *****  substring: not a name or string at line 2: 7
back to top level...
@same
## string-length, char-code and code-char: one byte at a time
> (list (string-length "") (string-length "abcdefg") (string-length "abcdefgh") (string-length long) (string-length 'car))
(0 7 8 64 3)
@same
> (list (char-code "A") (char-code "abc" 2) (char-code long 63) (code-char 65) (char-code (code-char 255)))
(65 99 115 "A" 255)
@same
> (char-code "abc" 3)
Quorvex: *****  char-code: index out of range at line 4: 3
back to top level...
@same
> (char-code long 64)
Quorvex: *****  char-code: index out of range at line 2: 64
back to top level...
@same
> (char-code "")
Quorvex: *****  char-code: empty string at line 2: ""
back to top level...
@same
> (code-char 0)
Quorvex: *****  code-char: not a byte from 1 to 255 at line 2: 0
back to top level...
@same
> (code-char 256)
Quorvex: *****  code-char: not a byte from 1 to 255 at line 2: 256
back to top level...
@same
> (string-length 12)
Quorvex: *****  string-length: not a name or string at line 2: 12
back to top level...
@same
## string-search: the first position at or after start, or nil
> (list (string-search "lo" "hello hello") (string-search "lo" "hello hello" 4) (string-search "zz" "hello") (string-search "" "abc") (string-search "chunks" long))
(3 9  nil  0 58)
@same
> (string-search "a" "abc" 4)
Quorvex: *****  string-search: index out of range at line 3: 4
back to top level...
@same
> (string-search 1 "abc")
Quorvex: *****  string-search: not a name or string at line 2: 1
back to top level...
@same
## string-split: empty pieces kept, so joining gives the text back
> (list (string-split "a,b,,c" ",") (string-split "" ",") (string-split "abc" "abc") (string-split "a--b--" "--"))
(("a" "b" "" "c") ("") ("" "") ("a" "b" ""))
@same
> (length (string-split long " "))
12
@same
> (string-split "abc" "")
Quorvex: *****  string-split: empty separator at line 4: ""
back to top level...
@same
## case: ASCII letters only; a name gives a string
> (list (string-upcase "Hello World 123") (string-downcase 'ABC) (string-upcase long))
("HELLO WORLD 123" "abc" "A STRING WELL BEYOND SEVEN CHARACTERS, SO A CHAIN OF MANY CHUNKS")
@same
> (string-upcase 3)
Quorvex: *****  string-upcase: not a name or string at line 3: 3
back to top level...
@same
## numbers and their texts
> (list (number-to-string 42) (number-to-string -32768) (number-to-string 3.5) (number-to-string 1.5e3))
("42" "-32768" "3.5" "1500")
@same
> (list (string-to-number " 42 ") (string-to-number "-32768") (string-to-number "-3.25e2") (string-to-number ".5") (string-to-number "+7"))
(42 -32768 -325 0.5 7)
@same
> (list (string-to-number "abc") (string-to-number "") (string-to-number "1 2") (string-to-number "1e") (string-to-number "0x10") (string-to-number "inf") (string-to-number "."))
( nil   nil   nil   nil   nil   nil   nil )
@same
> (string-to-number "32768")
Quorvex: *****  string-to-number: out of fixnum range at line 5: "32768"
back to top level...
@same
> (string-to-number "1e99")
Quorvex: *****  string-to-number: out of float range at line 2: "1e99"
back to top level...
@same
> (string-to-number 'abc)
Quorvex: *****  string-to-number: not a string at line 2: abc
back to top level...
@same
> (number-to-string "1")
Quorvex: *****  number-to-string: not a number at line 2: "1"
back to top level...
@same
