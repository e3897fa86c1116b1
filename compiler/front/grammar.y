/* The C grammar of the front end. byacc turns it into the parser at build time; the build
   then patches the parse loop so that a lookahead without an action of its own takes the
   state's default reduction (parser_tables.h), and parser_unit.cpp compiles the result inside
   the front end's namespace. */

%token IDENT 257 FCON 258 ICON 259 CCON 261 SCON 262 TYPE_NAME 263
%token AUTO 264 BREAK 265 CASE 266 CHAR 267 CONST 268 CONTINUE 269 DEFAULT 270 DO 271
%token DOUBLE 272 ELSE 273 ENUM 274 EXTERN 275 FLOAT 276 FOR 277 GOTO 278 IF 279 INT 280
%token LONG 281 REGISTER 282 RETURN 283 SHORT 284 SIGNED 285 SIZEOF 286 STATIC 287
%token STRUCT 288 SWITCH 289 TYPEDEF 290 UNION 291 UNSIGNED 292 VOID 293 VOLATILE 294
%token WHILE 295
%token LBRACE 296 RBRACE 297 LBRACK 298 RBRACK 299 LPAREN 300 RPAREN 301 DOT 302
%token ELLIPSIS 303 ARROW 304 INC 305 DEC 306 AMP 307 STAR 308 PLUS 309 MINUS 310
%token TILDE 311 NOT 312 SLASH 313 PERCENT 314 LSHIFT 315 RSHIFT 316 LT 317 GT 318 LE 319
%token GE 320 EQ 321 NE 322 XOR 323 OR 324 ANDAND 325 OROR 326 QUEST 327 COLON 328
%token ASSIGN 329 MUL_ASSIGN 330 DIV_ASSIGN 331 MOD_ASSIGN 332 ADD_ASSIGN 333
%token SUB_ASSIGN 334 LEFT_ASSIGN 335 RIGHT_ASSIGN 336 AND_ASSIGN 337 XOR_ASSIGN 338
%token OR_ASSIGN 339 COMMA 340 SEMI 342
%token CALLT 343 CALLF 344 NOAUTO 345 NOREC 346 SREG 347 BIT 348 ASM 349 ENDASM 350
%token UASM 351 INTERRUPT 352 INTERRUPT_BRK 353
%token BANKED1 356 BANKED2 357 BANKED3 358 BANKED4 359 BANKED5 360 BANKED6 361
%token BANKED7 362 BANKED8 363 BANKED9 364 BANKED10 365 BANKED11 366 BANKED12 367
%token BANKED13 368 BANKED14 369 BANKED15 370
%token RTOS_INTERRUPT 371 MXCALL 372 FLASH 373 PASCAL 374 FLASHF 375 DIRECTMAP 376
%token TEMP 377 BANKED 378 NON_BANKED 379

%expect 4
%expect-rr 0

%start translation_unit

%%

translation_unit
    : external_list { startNode = st_lnk(startNode, $1.v); }
    ;

external_list
    : external_declaration { $$.v = $1.v; }
    | external_list external_declaration { $$.v = st_lnk($1.v, $2.v); yyerrok; }
    | error { $$.v = 0; file_level_error(); }
    | external_list error { $$.v = $1.v; file_level_error(); }
    ;

external_declaration
    : function_qualifier_list { qualifiers_open($1.v); } external_definition { $$.v = $3.v; qualifiers_close(); }
    | external_definition { $$.v = $1.v; }
    ;

external_definition
    : function_definition { $$.v = $1.v; }
    | function_definition semicolon { $$.v = $1.v; }
    | declaration { $$.v = $1.v; }
    ;

function_qualifier_list
    : function_qualifier { $$.v = $1.v; }
    | function_qualifier_list function_qualifier { $$.v = CheckFuncQual($1.v, $2.v); }
    ;

function_qualifier
    : CALLT { $$.v = 1; }
    | CALLF { $$.v = 2; }
    | NOAUTO { $$.v = 0x10; }
    | NOREC { $$.v = 0x20; }
    | INTERRUPT { $$.v = 0x2000; }
    | INTERRUPT_BRK { $$.v = 0x1000; }
    | RTOS_INTERRUPT { $$.v = 0x8000; }
    | MXCALL { $$.v = 0x40; }
    | FLASH { $$.v = 0x80; }
    | PASCAL { $$.v = 0x800; }
    | FLASHF { $$.v = 0x400; }
    | BANKED1 { $$.v = 0x20001; }
    | BANKED2 { $$.v = 0x20002; }
    | BANKED3 { $$.v = 0x20003; }
    | BANKED4 { $$.v = 0x20004; }
    | BANKED5 { $$.v = 0x20005; }
    | BANKED6 { $$.v = 0x20006; }
    | BANKED7 { $$.v = 0x20007; }
    | BANKED8 { $$.v = 0x20008; }
    | BANKED9 { $$.v = 0x20009; }
    | BANKED10 { $$.v = 0x2000A; }
    | BANKED11 { $$.v = 0x2000B; }
    | BANKED12 { $$.v = 0x2000C; }
    | BANKED13 { $$.v = 0x2000D; }
    | BANKED14 { $$.v = 0x2000E; }
    | BANKED15 { $$.v = 0x2000F; }
    | BANKED { $$.v = 0x20000; }
    | NON_BANKED { $$.v = 0x40000; }
    ;

function_definition
    : declarator { fndef = act1($1.v, 0, 0); free_dw($1.v); }
      compound_statement { $$.v = act3(fndef, $3.v); }
    | declarator { oldstyle_open(); }
      declaration_list { oldstyle_close(); act4($3.v); fndef = act1($1.v, 0, $3.v); free_dw($1.v); }
      compound_statement { $$.v = act3(fndef, $5.v); }
    | declaration_specifiers declarator
      { fndef = act1($2.v, spec_top(), 0); free_dw($2.v); spec_close(); type_spec_flag() = 1; }
      compound_statement { $$.v = act3(fndef, $4.v); }
    | declaration_specifiers declarator { type_spec_flag() = 1; oldstyle_open(); }
      declaration_list
      { oldstyle_close(); act4($4.v); fndef = act1($2.v, spec_top(), $4.v); free_dw($2.v); spec_close(); }
      compound_statement { $$.v = act3(fndef, $6.v); }
    ;

declaration
    /* A finished declaration closes its specifier list: the next word may be a typedef name
       again, also after a tag declared without declarators ("struct s { ... };") or a
       braced initialiser, whose closing brace the lexer takes for the end of a body. */
    : declaration_specifiers init_declarator_list semicolon
      { $$.v = $2.v; spec_close(); type_spec_flag() = 1; }
    | declaration_specifiers init_declarator_list error
      { $$.v = $2.v; missing(";"); spec_close(); type_spec_flag() = 1; }
    | declaration_specifiers semicolon { $$.v = 0; spec_close(); type_spec_flag() = 1; }
    | declaration_specifiers error { $$.v = 0; missing(";"); spec_close(); type_spec_flag() = 1; }
    ;

declaration_specifiers
    : storage_class declaration_specifiers { $$.v = CheckClassType($1.v, -1, -1, $2.v); }
    | storage_class { $$.v = spec_open(MakeClassType($1.v, -1, -1)); }
    | type_specifier declaration_specifiers { $$.v = CheckClassType(-1, $1.v, -1, $2.v); }
    | type_specifier { $$.v = spec_open(MakeClassType(-1, $1.v, -1)); }
    | type_qualifier declaration_specifiers { $$.v = CheckClassType(-1, -1, $1.v, $2.v); }
    | type_qualifier { $$.v = spec_open(MakeClassType(-1, -1, $1.v)); }
    ;

init_declarator_list
    : init_declarator { $$.v = act49(0, $1.v); }
    | init_declarator_list COMMA init_declarator { $$.v = act49($1.v, $3.v); yyerrok; }
    | init_declarator_list error init_declarator { missing(","); $$.v = act49($1.v, $3.v); yyerrok; }
    ;

init_declarator
    : declarator { $$.v = act44(dw_symbol($1.v), spec_top(), scope); free_dw($1.v); }
    | declarator { $$.v = act44(dw_symbol($1.v), spec_top(), scope); w411ignore = 1; }
      ASSIGN initializer { w411ignore = 0; $$.v = act48($2.v, $4.v); free_dw($1.v); }
    | declarator COLON constant_expression
      { $$.v = act44(dw_symbol($1.v), spec_top(), scope); error_at(730, &$2); free_dw($1.v); }
    ;

storage_class
    : TYPEDEF { $$.v = 0x42; }
    | EXTERN { $$.v = 3; }
    | STATIC { $$.v = 1; }
    | AUTO { $$.v = 2; }
    | REGISTER { $$.v = 0x10; }
    | SREG { $$.v = 0x20; }
    | DIRECTMAP { $$.v = 0x200; }
    | TEMP { $$.v = 0x400; }
    ;

type_specifier
    : VOID { $$.v = 293; }
    | CHAR { $$.v = 267; }
    | SHORT { $$.v = 284; }
    | INT { $$.v = 280; }
    | LONG { $$.v = 281; }
    | FLOAT { $$.v = 276; }
    | DOUBLE { $$.v = 272; error_here(760); }
    | SIGNED { $$.v = 285; }
    | UNSIGNED { $$.v = 292; }
    | struct_or_union_specifier { $$.v = 288; type_info = $1.v; }
    | enum_specifier { $$.v = 274; type_info = $1.v; }
    | TYPE_NAME { $$.v = 263; type_info = get_typ(yytext, 64); }
    | BIT { $$.v = 348; }
    ;

type_qualifier
    : CONST { $$.v = 0x200; }
    | VOLATILE { $$.v = 0x100; }
    ;

struct_or_union_specifier
    : struct_tag_head { $$.v = act26($1.v, wrkstr, scope); }
    | struct_or_union { if (!struct_open(act18($1.v, "", scope))) YYACCEPT; }
      LBRACE struct_declaration_list close_brace { $$.v = struct_close($4.v); }
    | struct_tag_head { if (!struct_open(act18($1.v, wrkstr, scope))) YYACCEPT; }
      LBRACE struct_declaration_list close_brace { $$.v = struct_close($4.v); }
    | struct_or_union error { $$.v = 0; error_here(712); }
    ;

struct_or_union
    : STRUCT { $$.v = 36; }
    | UNION { $$.v = 37; }
    ;

struct_tag_head
    : STRUCT IDENT { $$.v = 36; keep_name(yytext); }
    | UNION IDENT { $$.v = 37; keep_name(yytext); }
    ;

struct_declaration_list
    : struct_declaration { $$.v = mem_lnk(0, $1.v); }
    | struct_declaration_list struct_declaration { $$.v = mem_lnk($1.v, $2.v); yyerrok; }
    | error { $$.v = 0; error_here(712); }
    | struct_declaration_list error { $$.v = $1.v; error_here(712); }
    ;

struct_declaration
    : specifier_qualifier_list struct_declarator_list semicolon
      { $$.v = set_mem($2.v, scope, class_type_type($1.v)); free_class_type($1.v); type_spec_flag() = 1; }
    ;

specifier_qualifier_list
    : type_specifier specifier_qualifier_list { $$.v = CheckClassType(-1, $1.v, -1, $2.v); }
    | type_specifier { $$.v = MakeClassType(-1, $1.v, -1); type_spec_flag() = 0; }
    | type_qualifier specifier_qualifier_list { $$.v = CheckClassType(-1, -1, $1.v, $2.v); }
    | type_qualifier { $$.v = MakeClassType(-1, -1, $1.v); type_spec_flag() = 0; }
    ;

struct_declarator_list
    : struct_declarator { $$.v = $1.v; }
    | struct_declarator_list COMMA struct_declarator { $$.v = sym_lnk($1.v, $3.v); yyerrok; }
    | error { $$.v = 0; error_here(712); }
    | struct_declarator_list error { $$.v = $1.v; error_here(712); }
    | struct_declarator_list error struct_declarator { missing(","); $$.v = sym_lnk($1.v, $3.v); yyerrok; }
    | struct_declarator_list COMMA error { $$.v = $1.v; error_here(712); }
    ;

struct_declarator
    : declarator { $$.v = dw_symbol($1.v); free_dw($1.v); }
    | COLON constant_expression { $$.v = act19(0, $2.v, scope, &$1); }
    | declarator COLON constant_expression { $$.v = act19(dw_symbol($1.v), $3.v, scope, &$2); free_dw($1.v); }
    ;

enum_specifier
    : enum_tag_head { $$.v = act26(38, wrkstr, scope); }
    | ENUM LBRACE { enum_info = act18(38, "", scope); enum_no = 0; }
      enumerator_list close_brace { $$.v = set_tag(enum_info, $4.v); }
    | enum_tag_head LBRACE { enum_info = act18(38, wrkstr, scope); enum_no = 0; }
      enumerator_list close_brace { $$.v = set_tag(enum_info, $4.v); }
    | ENUM error { error_here(734); $$.v = act26(38, "", scope); }
    ;

enum_tag_head
    : ENUM IDENT { $$ = $2; keep_name(yytext); }
    ;

enumerator_list
    : enumerator { $$.v = $1.v; }
    | enumerator_list COMMA enumerator { $$.v = enum_lnk($1.v, $3.v); yyerrok; }
    | error { $$.v = 0; error_here(734); }
    | enumerator_list error { $$.v = $1.v; error_here(734); }
    | enumerator_list error enumerator { error_here(734); $$.v = enum_lnk($1.v, $3.v); yyerrok; }
    ;

enumerator
    : IDENT { $$.v = set_enum(yytext, enum_no, scope); ++enum_no; }
    | IDENT { keep_name(yytext); }
      ASSIGN constant_expression
      { enum_no = calc_enum_const($4.v); $$.v = set_enum(wrkstr, enum_no, scope); ++enum_no; }
    ;

declarator
    : direct_declarator { $$.v = $1.v; }
    | pointer direct_declarator { $$.v = act21($1.v, $2.v); }
    ;

direct_declarator
    : IDENT { $$.v = act22(yytext, scope, &$1); type_spec_flag() = 1; }
    | LPAREN pointer direct_declarator close_paren { $$.v = act23($2.v, $3.v); }
    | LPAREN direct_declarator close_paren { $$.v = $2.v; }
    | direct_declarator LBRACK RBRACK { $$.v = act24($1.v, 0); }
    | direct_declarator LPAREN close_paren { $$.v = act25($1.v, 0, fqwork); }
    | direct_declarator LBRACK constant_expression RBRACK { $$.v = act24($1.v, $3.v); }
    | direct_declarator LPAREN { params_open(); }
      parameter_type_list close_paren { params_close(); $$.v = act25($1.v, $4.v, fqwork); }
    | direct_declarator LPAREN { params_open(); }
      identifier_list close_paren { params_close(); $$.v = act25($1.v, $4.v, fqwork); }
    ;

pointer
    : STAR type_qualifier_list { $$.v = act29($2.v, 0); free_class_type($2.v); }
    | STAR { $$.v = act29(0, 0); }
    | STAR type_qualifier_list pointer { $$.v = act29($2.v, $3.v); free_class_type($2.v); }
    | STAR pointer { $$.v = act29(0, $2.v); }
    ;

type_qualifier_list
    : type_qualifier { $$.v = MakeClassType(-1, -1, $1.v); }
    | type_qualifier_list type_qualifier { $$.v = CheckClassType(-1, -1, $2.v, $1.v); }
    ;

parameter_type_list
    : parameter_list { $$.v = $1.v; }
    | parameter_list COMMA ELLIPSIS { $$.v = act30($1.v, &$3); }
    | error { $$.v = 0; error_here(706); }
    ;

parameter_list
    : parameter_declaration { $$.v = $1.v; }
    | parameter_list COMMA parameter_declaration { $$.v = sym_lnk($1.v, $3.v); yyerrok; }
    | parameter_list error parameter_declaration { missing(","); $$.v = sym_lnk($1.v, $3.v); yyerrok; }
    ;

parameter_declaration
    : declaration_specifiers { type_spec_flag() = 1; $$.v = act31(spec_top()); spec_close(); }
    | declaration_specifiers declarator
      { type_spec_flag() = 1; $$.v = act32(spec_top(), $2.v); spec_close(); free_dw($2.v); }
    | declaration_specifiers abstract_declarator
      { type_spec_flag() = 1; $$.v = act33(spec_top(), $2.v); spec_close(); }
    ;

identifier_list
    : IDENT { $$.v = act41(yytext, &$1); }
    | identifier_list COMMA IDENT { $$.v = sym_lnk($1.v, act41(yytext, &$3)); }
    ;

type_name
    : specifier_qualifier_list { $$.v = class_type_type($1.v); free_class_type($1.v); }
    | specifier_qualifier_list abstract_declarator
      { $$.v = typ_lnk($2.v, class_type_type($1.v)); free_class_type($1.v); }
    | error abstract_declarator { $$.v = $2.v; error_here(719); yyerrok; }
    | specifier_qualifier_list error
      { $$.v = class_type_type($1.v); error_here(719); yyerrok; free_class_type($1.v); }
    ;

abstract_declarator
    : pointer { $$.v = $1.v; }
    | direct_abstract_declarator { $$.v = $1.v; }
    | pointer direct_abstract_declarator { $$.v = $2.v == 0 ? $1.v : typ_lnk($2.v, $1.v); }
    ;

direct_abstract_declarator
    : LPAREN pointer close_paren { $$.v = $2.v; }
    | LPAREN direct_abstract_declarator close_paren { $$.v = $2.v; }
    | LPAREN pointer direct_abstract_declarator close_paren { $$.v = act34($2.v, $3.v); }
    | LBRACK RBRACK { $$.v = act35(0); }
    | LBRACK constant_expression RBRACK { $$.v = act35($2.v); }
    | direct_abstract_declarator LBRACK RBRACK { $$.v = act36($1.v, 0); }
    | direct_abstract_declarator LBRACK constant_expression RBRACK { $$.v = act36($1.v, $3.v); }
    | LPAREN close_paren { $$.v = act40(0, 0); }
    | LPAREN { params_open(); }
      parameter_type_list close_paren { params_close(); $$.v = act40(0, $3.v); }
    | direct_abstract_declarator LPAREN close_paren { $$.v = act40($1.v, 0); }
    | direct_abstract_declarator LPAREN { params_open(); }
      parameter_type_list close_paren { params_close(); $$.v = act40($1.v, $4.v); }
    ;

initializer
    : assignment_expression { $$.v = act42($1.v); }
    | LBRACE initializer_list close_brace { $$.v = act42($2.v); }
    | LBRACE initializer_list COMMA close_brace { $$.v = act42($2.v); }
    ;

initializer_list
    : initializer { $$.v = $1.v; }
    | initializer_list COMMA initializer { $$.v = act43($1.v, $3.v); yyerrok; }
    | error { $$.v = err_make(); error_here(750); }
    | initializer_list error { $$.v = $1.v; error_here(750); }
    | initializer_list error initializer { missing(","); $$.v = act43($1.v, $3.v); yyerrok; }
    | initializer_list COMMA error { $$.v = $1.v; error_here(750); }
    ;

statement
    : labeled_statement { $$.v = $1.v; }
    | compound_statement { $$.v = $1.v; }
    | expression_statement { $$.v = $1.v; }
    | selection_statement { $$.v = $1.v; }
    | iteration_statement { $$.v = $1.v; }
    | jump_statement { $$.v = $1.v; }
    | asm_statement { $$.v = $1.v; }
    ;

labeled_statement
    : IDENT COLON { label_open(&$1); }
      statement { $$.v = la_make(label_close(), $4.v, &$1); }
    | CASE constant_expression COLON statement { $$.v = ca_make($2.v, $4.v, &$1); }
    | CASE constant_expression error { missing_at(":", &$1); $$.v = err_make(); }
    | DEFAULT COLON statement { $$.v = de_make($3.v, &$1); }
    | DEFAULT error { missing_at(":", &$1); $$.v = err_make(); }
    ;

compound_statement
    : open_brace close_brace { $$.v = cs_make(0, 0, &$1, &$2); block_close(); }
    | open_brace declaration_list { block_declarations($2.v); }
      close_brace { $$.v = cs_make(dclstk[dclstkidx], 0, &$1, &$4); block_close(); }
    | open_brace { type_spec_flag() = 0; offstk[dclstkidx] = 0; }
      statement_list close_brace
      { $$.v = cs_make(dclstk[dclstkidx], $3.v, &$1, &$4); type_spec_flag() = 1; block_close(); }
    | open_brace declaration_list { block_declarations($2.v); type_spec_flag() = 0; }
      statement_list close_brace
      { $$.v = cs_make(dclstk[dclstkidx], $4.v, &$1, &$5); type_spec_flag() = 1; block_close(); }
    ;

declaration_list
    : declaration { $$.v = $1.v; }
    | declaration_list declaration { $$.v = st_lnk($1.v, $2.v); }
    ;

statement_list
    : statement { $$.v = $1.v; }
    | statement_list statement { $$.v = st_lnk($1.v, $2.v); }
    ;

expression_statement
    : semicolon { $$.v = ex_make(0, &$1); }
    | expression semicolon { $$.v = ex_make($1.v, &$2); }
    ;

selection_statement
    : IF LPAREN expression close_paren statement { $$.v = if_make($3.v, $5.v, 0, &$1); }
    | IF LPAREN expression close_paren statement ELSE statement
      { $$.v = if_make($3.v, $5.v, $7.v, &$1); }
    | IF error { missing_at("(", &$1); $$.v = err_make(); }
    | SWITCH { switch_open(); }
      LPAREN expression close_paren statement { $$.v = sw_make($4.v, $6.v, &$1); switch_close(); }
    | SWITCH error { missing_at("(", &$1); $$.v = err_make(); }
    ;

iteration_statement
    : WHILE LPAREN expression close_paren statement { $$.v = wh_make($3.v, $5.v, &$1); }
    | WHILE error { missing_at("(", &$1); $$.v = err_make(); }
    | DO statement WHILE LPAREN expression close_paren semicolon { $$.v = do_make($2.v, $5.v, &$1); }
    | DO statement error { error_at(617, &$1); $$.v = err_make(); }
    | DO statement WHILE error { missing_at(";", &$3); $$.v = err_make(); }
    | FOR LPAREN for_clauses close_paren statement { $$.v = fo_make($3.v, $5.v, &$1); }
    | FOR error { missing_at("(", &$1); $$.v = err_make(); }
    ;

for_clauses
    : semicolon semicolon { $$.v = for_cond(0, 0, 0); }
    | expression semicolon semicolon { $$.v = for_cond($1.v, 0, 0); }
    | semicolon expression semicolon { $$.v = for_cond(0, $2.v, 0); }
    | semicolon semicolon expression { $$.v = for_cond(0, 0, $3.v); }
    | expression semicolon expression semicolon { $$.v = for_cond($1.v, $3.v, 0); }
    | expression semicolon semicolon expression { $$.v = for_cond($1.v, 0, $4.v); }
    | semicolon expression semicolon expression { $$.v = for_cond(0, $2.v, $4.v); }
    | expression semicolon expression semicolon expression { $$.v = for_cond($1.v, $3.v, $5.v); }
    ;

jump_statement
    : GOTO IDENT semicolon { $$.v = go_make(yytext, &$1); }
    | GOTO error semicolon { $$.v = 0; error_at(303, &$1); }
    | BREAK semicolon { $$.v = br_make(&$1); }
    | CONTINUE semicolon { $$.v = co_make(&$1); }
    | RETURN semicolon { $$.v = re_make(0, &$1); }
    | RETURN expression semicolon { $$.v = re_make($2.v, &$1); }
    ;

asm_statement
    : ASM ICON ENDASM { $$.v = as_make(yytext, &$1, 349); }
    | UASM ICON ENDASM { $$.v = as_make(yytext, &$1, 351); }
    ;

primary_expression
    : IDENT { $$.v = v_make(257, yytext, &$1); }
    | FCON { $$.v = c_make(258, yytext2, &$1); }
    | ICON { $$.v = c_make(259, yytext, &$1); }
    | CCON { $$.v = c_make(261, yytext, &$1); }
    | SCON { $$.v = c_make(262, yytext, &$1); }
    | open_paren expression close_paren { $$.v = p_make($2.v); paren_close(); }
    ;

postfix_expression
    : primary_expression { $$.v = $1.v; }
    | postfix_expression LBRACK expression RBRACK { $$.v = b_make(413, $1.v, $3.v, &$2); }
    | postfix_expression LPAREN close_paren { $$.v = act46($1.v, 0, &$2); }
    | postfix_expression LPAREN argument_list close_paren { $$.v = act46($1.v, $3.v, &$2); }
    | postfix_expression DOT IDENT { $$.v = s_make(414, $1.v, yytext, &$3); }
    | postfix_expression ARROW IDENT { $$.v = s_make(415, $1.v, yytext, &$3); }
    | postfix_expression INC { $$.v = u_make(404, $1.v, &$2); }
    | postfix_expression DEC { $$.v = u_make(405, $1.v, &$2); }
    | postfix_expression FCON { $$.v = bit_make($1.v, yytext2, &$2); }
    | postfix_expression DOT ICON { $$.v = bit_make($1.v, yytext, &$3); }
    ;

argument_list
    : assignment_expression { $$.v = l_make(408, $1.v, 0); }
    | argument_list COMMA assignment_expression { $$.v = l_make(408, $1.v, $3.v); }
    ;

unary_expression
    : postfix_expression { $$.v = act47($1.v); }
    | INC unary_expression { $$.v = u_make(305, $2.v, &$1); }
    | DEC unary_expression { $$.v = u_make(306, $2.v, &$1); }
    | AMP cast_expression { $$.v = u_make(403, $2.v, &$1); }
    | STAR cast_expression { $$.v = u_make(400, $2.v, &$1); }
    | PLUS cast_expression { $$.v = u_make(401, $2.v, &$1); }
    | MINUS cast_expression { $$.v = u_make(402, $2.v, &$1); }
    | TILDE cast_expression { $$.v = u_make(311, $2.v, &$1); }
    | NOT cast_expression { $$.v = u_make(312, $2.v, &$1); }
    | SIZEOF unary_expression { $$.v = b_make(286, 0, $2.v, &$1); }
    | SIZEOF open_paren type_name close_paren { $$.v = b_make(286, $3.v, 0, &$1); paren_close(); }
    ;

cast_expression
    : unary_expression { $$.v = $1.v; }
    | open_paren type_name close_paren { paren_close(); }
      cast_expression { $$.v = b_make(407, $2.v, $5.v, &$1); }
    ;

multiplicative_expression
    : cast_expression { $$.v = $1.v; }
    | multiplicative_expression STAR cast_expression { $$.v = b_make(308, $1.v, $3.v, &$2); }
    | multiplicative_expression SLASH cast_expression { $$.v = b_make(313, $1.v, $3.v, &$2); }
    | multiplicative_expression PERCENT cast_expression { $$.v = b_make(314, $1.v, $3.v, &$2); }
    ;

additive_expression
    : multiplicative_expression { $$.v = $1.v; }
    | additive_expression PLUS multiplicative_expression { $$.v = b_make(309, $1.v, $3.v, &$2); }
    | additive_expression MINUS multiplicative_expression { $$.v = b_make(310, $1.v, $3.v, &$2); }
    ;

shift_expression
    : additive_expression { $$.v = $1.v; }
    | shift_expression LSHIFT additive_expression { $$.v = b_make(315, $1.v, $3.v, &$2); }
    | shift_expression RSHIFT additive_expression { $$.v = b_make(316, $1.v, $3.v, &$2); }
    ;

relational_expression
    : shift_expression { $$.v = $1.v; }
    | relational_expression LT shift_expression { $$.v = b_make(317, $1.v, $3.v, &$2); }
    | relational_expression GT shift_expression { $$.v = b_make(318, $1.v, $3.v, &$2); }
    | relational_expression LE shift_expression { $$.v = b_make(319, $1.v, $3.v, &$2); }
    | relational_expression GE shift_expression { $$.v = b_make(320, $1.v, $3.v, &$2); }
    ;

equality_expression
    : relational_expression { $$.v = $1.v; }
    | equality_expression EQ relational_expression { $$.v = b_make(321, $1.v, $3.v, &$2); }
    | equality_expression NE relational_expression { $$.v = b_make(322, $1.v, $3.v, &$2); }
    ;

and_expression
    : equality_expression { $$.v = $1.v; }
    | and_expression AMP equality_expression { $$.v = b_make(307, $1.v, $3.v, &$2); }
    ;

exclusive_or_expression
    : and_expression { $$.v = $1.v; }
    | exclusive_or_expression XOR and_expression { $$.v = b_make(323, $1.v, $3.v, &$2); }
    ;

inclusive_or_expression
    : exclusive_or_expression { $$.v = $1.v; }
    | inclusive_or_expression OR exclusive_or_expression { $$.v = b_make(324, $1.v, $3.v, &$2); }
    ;

logical_and_expression
    : inclusive_or_expression { $$.v = $1.v; }
    | logical_and_expression ANDAND inclusive_or_expression { $$.v = b_make(325, $1.v, $3.v, &$2); }
    ;

logical_or_expression
    : logical_and_expression { $$.v = $1.v; }
    | logical_or_expression OROR logical_and_expression { $$.v = b_make(326, $1.v, $3.v, &$2); }
    ;

conditional_expression
    : logical_or_expression { $$.v = $1.v; }
    | logical_or_expression QUEST expression COLON conditional_expression
      { $$.v = b_make(327, $1.v, b_make(406, $3.v, $5.v, &$4), &$2); }
    ;

assignment_expression
    : conditional_expression { $$.v = $1.v; }
    | unary_expression ASSIGN assignment_expression { $$.v = b_make(329, $1.v, $3.v, &$2); }
    | unary_expression MUL_ASSIGN assignment_expression { $$.v = b_make(330, $1.v, $3.v, &$2); }
    | unary_expression DIV_ASSIGN assignment_expression { $$.v = b_make(331, $1.v, $3.v, &$2); }
    | unary_expression MOD_ASSIGN assignment_expression { $$.v = b_make(332, $1.v, $3.v, &$2); }
    | unary_expression ADD_ASSIGN assignment_expression { $$.v = b_make(333, $1.v, $3.v, &$2); }
    | unary_expression SUB_ASSIGN assignment_expression { $$.v = b_make(334, $1.v, $3.v, &$2); }
    | unary_expression LEFT_ASSIGN assignment_expression { $$.v = b_make(335, $1.v, $3.v, &$2); }
    | unary_expression RIGHT_ASSIGN assignment_expression { $$.v = b_make(336, $1.v, $3.v, &$2); }
    | unary_expression AND_ASSIGN assignment_expression { $$.v = b_make(337, $1.v, $3.v, &$2); }
    | unary_expression XOR_ASSIGN assignment_expression { $$.v = b_make(338, $1.v, $3.v, &$2); }
    | unary_expression OR_ASSIGN assignment_expression { $$.v = b_make(339, $1.v, $3.v, &$2); }
    ;

expression
    : assignment_expression { refCheck($1.v); $$.v = $1.v; }
    | expression COMMA assignment_expression { refCheck($3.v); $$.v = act45($1.v, $3.v); yyerrok; }
    | error { $$.v = e_make(); error_here(501); }
    | expression error { $$.v = $1.v; error_here(501); }
    | expression error assignment_expression { missing(","); $$.v = act45($1.v, $3.v); yyerrok; }
    | expression COMMA error { $$.v = $1.v; error_here(501); }
    ;

constant_expression
    : conditional_expression { $$.v = $1.v; }
    | error { $$.v = e_make(); error_here(501); }
    ;

close_paren
    : RPAREN { $$ = $1; yyerrok; }
    ;

semicolon
    : SEMI { $$ = $1; yyerrok; }
    ;

close_brace
    : RBRACE { $$ = $1; yyerrok; }
    ;

open_brace
    : LBRACE { $$ = $1; if (!block_open()) YYACCEPT; }
    ;

open_paren
    : LPAREN { $$ = $1; if (!paren_open()) YYACCEPT; }
    ;

%%
