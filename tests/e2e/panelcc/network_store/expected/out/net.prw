[System]
System1=net
[net]
Project1=net.prj
