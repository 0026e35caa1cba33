#include "UI/FoodPanel.h"
