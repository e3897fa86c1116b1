[System]
System1=good
[good]
Project1=good.prj
