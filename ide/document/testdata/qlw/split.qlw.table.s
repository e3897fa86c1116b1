-- ~prog.qlw
-- table
tbl: .db 1, 2, 3			-- ~~~{
more
.db 4			-- ~~~{
