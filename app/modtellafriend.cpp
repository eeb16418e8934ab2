#include "app/modtellafriend.h"
