/* nothing but comments and a directive */
#define UNUSED 1
// end
