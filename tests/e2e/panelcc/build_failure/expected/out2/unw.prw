[System]
System1=unw
[unw]
Project1=unw.prj
