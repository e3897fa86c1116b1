/* b */
return alpha;
