/* b */
return beta;
