[System]
System1=gates
[gates]
Project1=gates.prj
