[System]
System1=a%b
[a%b]
Project1=a%b.prj
