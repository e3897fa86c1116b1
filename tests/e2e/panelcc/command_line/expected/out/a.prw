[System]
System1=a
[a]
Project1=a.prj
