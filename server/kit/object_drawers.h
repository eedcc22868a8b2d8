/*
 * Declares the paint routines that the object table points to. They share one signature because
 * ObjectKind keeps each as a plain function pointer, and object_svg hands the chosen one a fresh
 * stage and reads the picture from it afterwards. A new object needs a declaration here, a
 * definition and a row in object_kinds().
 */
#pragma once
// One drawer per object of the house kit; each paints its thing on one cell of a stage.
#include "server/kit/stage.h"

// Nature
void draw_oak(Stage& s);
void draw_pine(Stage& s);
// Shares its tiers of cones with draw_pine, adding snow to each.
void draw_snowpine(Stage& s);
void draw_palm(Stage& s);
void draw_bush(Stage& s);
// The body of draw_bush in another green, with berries on top.
void draw_berrybush(Stage& s);
void draw_rock(Stage& s);
void draw_boulder(Stage& s);
void draw_stump(Stage& s);
// Asks the stage for its view and turns the log to suit.
void draw_log(Stage& s);
void draw_flowers(Stage& s);
void draw_mushrooms(Stage& s);
void draw_reeds(Stage& s);
void draw_shells(Stage& s);
void draw_cactus(Stage& s);
// Buildings
void draw_house(Stage& s);
void draw_cottage(Stage& s);
void draw_hut(Stage& s);
void draw_cabin(Stage& s);
void draw_inn(Stage& s);
void draw_tower(Stage& s);
void draw_stall(Stage& s);
void draw_tent(Stage& s);
void draw_well(Stage& s);
void draw_fountain(Stage& s);
void draw_wall(Stage& s);
void draw_fence(Stage& s);
// Farm, dungeon, platforming
void draw_haybale(Stage& s);
void draw_wheat(Stage& s);
void draw_pumpkins(Stage& s);
void draw_scarecrow(Stage& s);
void draw_pillar(Stage& s);
void draw_brazier(Stage& s);
void draw_crystals(Stage& s);
void draw_brickblock(Stage& s);
void draw_steppingstones(Stage& s);
// Furniture
void draw_chair(Stage& s);
void draw_table(Stage& s);
void draw_stool(Stage& s);
void draw_bed(Stage& s);
void draw_bookshelf(Stage& s);
void draw_dresser(Stage& s);
void draw_fireplace(Stage& s);
void draw_armchair(Stage& s);
// Lights, signs and props
void draw_lamp(Stage& s);
void draw_lantern(Stage& s);
void draw_torch(Stage& s);
void draw_signpost(Stage& s);
void draw_noticeboard(Stage& s);
void draw_barrel(Stage& s);
void draw_crate(Stage& s);
void draw_sacks(Stage& s);
void draw_bench(Stage& s);
void draw_umbrella(Stage& s);
void draw_snowman(Stage& s);
void draw_plant(Stage& s);
void draw_campfire(Stage& s);
void draw_cart(Stage& s);
void draw_towel(Stage& s);
void draw_sandcastle(Stage& s);
void draw_chest(Stage& s);
